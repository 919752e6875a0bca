/*
 * Plays the stage CHRISTMAS along scripted routes put together from three fragments, and checks
 * the ending and stickers of each.
 */
#include <string>

#include "support/Routes.h"

// The drag at the end puts the sweater on; without it, going up ends in BAD1.
static const std::string dress = "tap _presentHitAreaMC; tap _presentHitAreaMC; drag 1 _shSwipeHitAreaMC; idle; ";
static const std::string climb = "tap _upBtn; idle; ";
// The cloth is picked up before the climb and used as item 2 on the puddle above. Leaving the
// wiping out turns the tap on the star into BAD2.
static const std::string wipe = dress + "tap _fukinHitAreaMC; " + climb + "drag 2 _mizutamariSwipeHitAreaMC; idle; ";

static const Routes routes(
    "CHRISTMAS",
    {
        {"SweaterOnlyCarried", "tap _presentHitAreaMC; tap _presentHitAreaMC; tap _upBtn; finish",
         "ending=BAD1 stickers=1"},
        {"Slip", dress + climb + "tap _starHitAreaMC; finish", "ending=BAD2 stickers=2"},
        {"CakeAfterTheHarmlessGags",
         "tap _leaseHitAreaMC; tap _chickenHitAreaMC; idle; tap _chickenHitAreaMC; idle; tap _cakeHitAreaMC; finish",
         "ending=BAD3 stickers=3"},
        {"CakeInTheSweater", dress + "tap _chickenHitAreaMC; idle; tap _cakeHitAreaMC; finish",
         "ending=BAD3 stickers=3"},
        {"Clear", wipe + "tap _starHitAreaMC; finish", "ending=CLEAR1 stickers=4"},
        {"TheRoofStaysDryForASecondClimb", wipe + "tap _downBtn; idle; " + climb + "tap _starHitAreaMC; finish",
         "ending=CLEAR1 stickers=4"},
    });
