#include "support/Routes.h"

namespace {

std::string cook(int item) { return "drag " + std::to_string(item) + " _nabeSwipeHitAreaMC; idle; "; }

const std::string SOY_SAUCE = "tap _kotatuHitAreaMC; tap _shoyuHitAreaMC; wait 48; idle; ";
const std::string MUSHROOM = "tap _shHitAreaMC; tap _kinokoHitAreaMC; idle; ";
const std::string TWO_FOODS = cook(1) + cook(2);
const std::string FOUR_FOODS = TWO_FOODS + SOY_SAUCE + cook(3) + cook(4);
const std::string LAST = " _nabeSwipeHitAreaMC; finish";

const Routes routes("NABE", {
                                {"Ink", TWO_FOODS + "drag 6" + LAST, "ending=BAD1 stickers=1"},
                                {"PoisonMushroom", FOUR_FOODS + "drag 7" + LAST, "ending=BAD2 stickers=2"},
                                {"Clear", FOUR_FOODS + MUSHROOM + "drag 5" + LAST, "ending=CLEAR1 stickers=3"},
                                {"NothingGoesInOutOfTurn",
                                 cook(2) + cook(6) + cook(7) + TWO_FOODS + cook(4) + cook(7) + "drag 6" + LAST,
                                 "ending=BAD1 stickers=1"},
                                {"WhatAFullBarRefusedIsThereLater",
                                 MUSHROOM + SOY_SAUCE + "tap 320,150; wait 20; idle; " + FOUR_FOODS + MUSHROOM +
                                     "drag 5" + LAST,
                                 "ending=CLEAR1 stickers=3"},
                            });

}  // namespace
