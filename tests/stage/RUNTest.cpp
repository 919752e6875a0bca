/*
 * Plays the RUN stage from fragments that collect the worm and hammer, clear the moles, give him
 * the roller and start the race.
 */
#include "support/Routes.h"

namespace {

// The worm is picked up first but is dragged as item 3, and the hammer as item 2.
const std::string ARMED = "idle; tap _wormHitAreaMC; idle; tap _pikohanHitAreaMC; idle; ";
const std::string LURE = "drag 3 _mogura1SwipeHitAreaMC; idle; ";
// Ends without an idle, so a route can go straight on to the roller or, as AMissedRollerComesAgain
// does, wait until it is gone and bring the moles back.
const std::string WHACK =
    "drag 2 _mogura1SwipeHitAreaMC; idle; drag 2 _mogura2SwipeHitAreaMC; idle; drag 2 _mogura3SwipeHitAreaMC; ";
const std::string ROLLER = "tap _teacherMC._hitAreaMC; idle; drag 1 _shSwipeHitAreaMC; ";
// Has no separator at the end because it normally closes the script; the retry route therefore
// adds its own before going on.
const std::string START = "tap _startBtn; finish";

// Without LURE the hammer is refused at the first hole, yet it stays usable for the later WHACK.
const Routes routes("RUN", {
                               {"LateStart", "idle; " + START, "ending=BAD1 stickers=1"},
                               {"Worm", ARMED + "drag 3 _shSwipeHitAreaMC; finish", "ending=BAD2 stickers=2"},
                               {"RoundTheEarth", ARMED + START, "ending=BAD3 stickers=3"},
                               {"Hammer", ARMED + "drag 2 _shSwipeHitAreaMC; finish", "ending=BAD4 stickers=4"},
                               {"Clear", ARMED + LURE + WHACK + ROLLER + START, "ending=CLEAR1 stickers=5"},
                               {"AMissedRollerComesAgain",
                                ARMED + LURE + WHACK + "idle; tap _moguraTapHitAreaMC; " + WHACK + ROLLER + START,
                                "ending=CLEAR1 stickers=5"},
                               {"TheHammerIsRefusedAtAnEmptyHoleAndByTheLadenHero",
                                ARMED + "drag 2 _mogura1SwipeHitAreaMC; " + LURE + "drag 2 _mogura3SwipeHitAreaMC; " +
                                    WHACK + ROLLER + "drag 2 _shTaikiRollerMC; " + START,
                                "ending=CLEAR1 stickers=5"},
                               {"ARetryIsReadyAtOnce",
                                "idle; " + START + "; tap _retryBtn; idle; tap _wormHitAreaMC; idle; " + START,
                                "ending=BAD3 stickers=3"},
                           });

}  // namespace
