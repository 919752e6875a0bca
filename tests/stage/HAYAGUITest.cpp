/*
 * Plays the stage HAYAGUI along scripted routes that choose a dish and may first alter the poster
 * with two collected parts.
 */
#include "support/Routes.h"

namespace {

const std::string PEEL = "tap _harigamiHitAreaMC; ";
const std::string PARTS =
    "tap _numPlateHitAreaMC; tap _menuHitAreaMC; wait 12; tap _menuMojiUpHitAreaMC; idle; tap 320,850; wait 12; ";
// Either order will do, but only after PEEL. In the last route UPPER comes too early and is
// refused, so LOWER alone is not enough and the sushi ends in BAD1.
const std::string UPPER = "drag 1 _harigamiHitAreaMC; ", LOWER = "drag 2 _harigamiHitAreaMC; ";
const std::string SUSHI = "tap _sushiBtn; tap _sushiHitAreaMC; finish";

const Routes routes(
    "HAYAGUI",
    {
        {"Sushi", SUSHI, "ending=BAD1 stickers=1"},
        {"ShavedIceAfterAChangeOfMind", "tap _ramenBtn; tap _kakigoriBtn; tap _kakigoriHitAreaMC; finish",
         "ending=BAD2 stickers=2"},
        {"RamenLosesAtSpeedToo", PEEL + PARTS + UPPER + LOWER + "tap _ramenBtn; tap _ramenHitAreaMC; finish",
         "ending=BAD3 stickers=3"},
        {"Clear", PEEL + PARTS + UPPER + LOWER + SUSHI, "ending=CLEAR1 stickers=4"},
        {"SushiChosenBeforeTheMerge", "tap _sushiBtn; " + PEEL + PARTS + LOWER + UPPER + "tap _sushiHitAreaMC; finish",
         "ending=CLEAR1 stickers=4"},
        {"ThePosterRefusesAPart", PARTS + UPPER + PEEL + LOWER + SUSHI, "ending=BAD1 stickers=1"},
    });

}  // namespace
