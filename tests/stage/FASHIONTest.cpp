/*
 * Plays the stage FASHION along scripted routes in which the item handed to the clerk decides the
 * ending.
 */
#include "support/Routes.h"

namespace {

const std::string curtain = "tap _katenHitAreaMC; idle; ";
// The tag can be tapped only in the zoom, but items are refused there, so back has to come before
// order.
const std::string zoom = "tap _mirrorHitAreaMC; ", back = "tap _returnHitAreaMC; idle; ";
const std::string cleared = "ending=CLEAR1 stickers=4";

// Item 1 gives BAD1, 2 gives BAD2, 3 gives BAD3 and 4, the tag, clears the stage.
std::string order(int item) { return "drag " + std::to_string(item) + " _teninHitAreaMC; "; }

const Routes routes(
    "FASHION",
    {
        {"Casual", "tap _bagHitAreaMC; tap _bagHitAreaMC; " + order(1) + "finish", "ending=BAD1 stickers=1"},
        {"Paris", curtain + "tap _parikoreCatalogHitAreaMC; " + order(2) + "finish", "ending=BAD2 stickers=3"},
        {"Shirt", order(3) + "finish", "ending=BAD3 stickers=2"},
        {"Clear", curtain + zoom + "tap _tagHitAreaMC; " + back + order(4) + "finish", cleared},
        {"TheTagWaitsForASecondLook", curtain + zoom + back + zoom + "tap _tagHitAreaMC; " + back + order(4) + "finish",
         cleared},
        {"DropsBesideTheClerkOrInTheZoomAreRefused",
         "drag 3 _bagHitAreaMC; " + curtain + zoom + order(3) + "tap _tagHitAreaMC; " + back + order(4) + "finish",
         cleared},
    });

}  // namespace
