/*
 * Plays the MOTHER stage, where the clear ending needs both the right notice and an open curtain
 * before the hero is tapped. The fragments can be reordered to show which orders matter and which
 * do not.
 */
#include <string>

#include "support/Routes.h"

namespace {

const std::string WRONG_NOTICE = "tap _noticeBadHitAreaMC; drag 1 _motherSwipeHitAreaMC; idle; ";
const std::string RIGHT_NOTICE =
    "tap _handleHitAreaMC; tap _handleHitAreaMC; idle; tap _noticeGoodHitAreaMC; drag 2 _motherSwipeHitAreaMC; idle; ";
// The order right, centre, left is what frees the curtain. FROM_THE_LEFT makes the same three taps
// in reverse, and the route using it ends in BAD3 even with the right notice given.
const std::string PARENTS =
    "tap _mobRightHitAreaMC; wait 12; tap _mobCentralHitAreaMC; wait 24; tap _mobLeftHitAreaMC; wait 30; ";
const std::string FROM_THE_LEFT =
    "tap _mobLeftHitAreaMC; wait 40; tap _mobCentralHitAreaMC; wait 40; tap _mobRightHitAreaMC; wait 60; ";
const std::string CURTAIN = "tap _cartainHitAreaMC; idle; ";
const std::string HERO = "tap _shHitAreaMC; finish";

// The last route gives the notice after the curtain instead of before it and still clears; its
// detour through the wrong notice adds sticker 4 to the 5 of a plain clear.
const Routes routes("MOTHER", {
                                  {"Glasses", "tap _meganeHitAreaMC; finish", "ending=BAD1 stickers=1"},
                                  {"Heroine", "tap _heroinHitAreaMC; finish", "ending=BAD2 stickers=2"},
                                  {"OnlyTheCurtain", PARENTS + CURTAIN + HERO, "ending=BAD3 stickers=3"},
                                  {"ParentsFromTheLeftKeepTheCurtainShut",
                                   RIGHT_NOTICE + FROM_THE_LEFT + CURTAIN + HERO, "ending=BAD3 stickers=3"},
                                  {"Clear", RIGHT_NOTICE + PARENTS + CURTAIN + HERO, "ending=CLEAR1 stickers=5"},
                                  {"ClearAfterBumpsAndTheWrongNotice",
                                   "tap _mobLeftHitAreaMC; wait 40; tap _mobCentralHitAreaMC; wait 40; " + PARENTS +
                                       CURTAIN + WRONG_NOTICE + RIGHT_NOTICE + HERO,
                                   "ending=CLEAR1 stickers=4,5"},
                              });

}  // namespace
