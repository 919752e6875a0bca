/*
 * Pairs scripts for one stage with the ending and stickers expected of each. The fragments nest:
 * waking the worker includes taking the tambourine, and clearing the rack includes moving two
 * bags. Joining a longer fragment to one it contains would therefore repeat taps.
 */
#include <string>

#include "support/Routes.h"

static const std::string takeTambourine =
    "tap _mob1HitAreaMC; tap _mob2HitAreaMC; tap _mob3HitAreaMC; tap _mob4HitAreaMC; idle; tap _tamborineHitAreaMC; ";
static const std::string wakeWorker = takeTambourine + "drag 1 _rymanSwipeHitAreaMC; ";
static const std::string moveTwoBags = "tap _nimotuRightHitAreaMC; tap _nimotuLeftHitAreaMC; ";
static const std::string clearRack = moveTwoBags + "tap _nimotuCentralHitAreaMC; ";

// The table runs both fragments in one row to show which ending wins: with the rack cleared and
// the worker woken, the result is that of Clear, not of Rack.
static const Routes routes(
    "TRAIN",
    {
        {"CarriedOnWithOneBagLeft", moveTwoBags + "tap _startBtn; finish", "ending=BAD1 stickers=1"},
        {"Rack", clearRack + "tap _startBtn; finish", "ending=BAD2 stickers=2"},
        {"Noise", takeTambourine + "drag 1 _shSwipeHitAreaMC; finish", "ending=BAD3 stickers=3"},
        {"Clear", wakeWorker + "idle; tap _startBtn; finish", "ending=CLEAR1 stickers=4"},
        {"TheDoorGoesBeforeTheRack", clearRack + wakeWorker + "idle; tap _startBtn; finish",
         "ending=CLEAR1 stickers=4"},
        {"NoStartWhileTheLastPassengerMoves",
         "tap _mob1HitAreaMC; tap _mob2HitAreaMC; tap _mob3HitAreaMC; tap _mob4HitAreaMC; tap 514,850; idle; " +
             clearRack + "tap _startBtn; finish",
         "ending=BAD2 stickers=2"},
    });
