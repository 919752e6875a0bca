/*
 * Checks the endings of one stage by scripts, each row pairing its steps with the expected ending
 * and stickers. Most rows are assembled from the fragments above the table, which must be defined
 * first because they are joined at start-up. The later rows repeat known endings with a refused
 * drop, a long wait or an opened and closed zoom in between.
 */
#include <string>

#include "support/Routes.h"

namespace {

const std::string OPEN_HOUSE = "idle; tap _kakudaiHitAreaMC; wait 12; ";
const std::string CLOSE_HOUSE = "idle; tap _kakudaiPopMC._closeHitAreaMC; wait 12; ";
// Ends by closing the zoom, so whatever is joined after it acts on the normal view. It therefore
// has to follow OPEN_HOUSE.
const std::string TAKE_SKEWER = "drag 1 _yokyaHitAreaMC; idle; tap _yokyaHitAreaMC; " + CLOSE_HOUSE;
const std::string GET_SKEWER = "tap _coinHitAreaMC; " + OPEN_HOUSE + TAKE_SKEWER;
const std::string SET_BALL = "tap _ballHitAreaMC; drag 2 _suikaHitAreaMC; idle; ";
// Ends in finish without a separator, so nothing can be joined after it. The number after drag
// goes with the thing held: 1 for the coin, 2 for the ball, 3 for the skewer.
const std::string GIVE_SKEWER = "drag 3 _shSwipeHitAreaMC; finish";

const Routes routes(
    "SUIKA",
    {
        {"Earth", "tap _suikaHitAreaMC; finish", "ending=BAD1 stickers=1"},
        {"BallWithClub", SET_BALL + "tap _suikaHitAreaMC; finish", "ending=BAD2 stickers=2"},
        {"BallWithSkewer", SET_BALL + GET_SKEWER + GIVE_SKEWER, "ending=BAD3 stickers=2"},
        {"Crab", "tap _kaniMC._hitAreaMC; drag 4 _shSwipeHitAreaMC; finish", "ending=BAD4 stickers=3"},
        {"Sunburn", "finish", "ending=BAD5 stickers=4"},
        {"Starfish", "tap _ballHitAreaMC; idle; tap _hitodeHitAreaMC; drag 5 _shSwipeHitAreaMC; finish",
         "ending=BAD6 stickers=5"},
        {"Clear", GET_SKEWER + GIVE_SKEWER, "ending=CLEAR1 stickers=6"},
        {"TheSkewerMayBeDroppedOnTheClub", GET_SKEWER + "drag 3 270,260; finish", "ending=CLEAR1 stickers=6"},
        {"TheSunWaitsForPopupAndZoom",
         "tap _coinHitAreaMC; wait 800; " + OPEN_HOUSE + "wait 800; " + TAKE_SKEWER + GIVE_SKEWER,
         "ending=CLEAR1 stickers=6"},
        {"TheSunBurnsOnAfterTheZoom", OPEN_HOUSE + CLOSE_HOUSE + "finish", "ending=BAD5 stickers=4"},
        {"TheCoinNeedsTheZoom", "tap _coinHitAreaMC; drag 1 _yokyaHitAreaMC; " + OPEN_HOUSE + TAKE_SKEWER + GIVE_SKEWER,
         "ending=CLEAR1 stickers=6"},
        {"NoDropThroughTheZoom",
         "tap _kaniMC._hitAreaMC; " + OPEN_HOUSE + "drag 4 _shSwipeHitAreaMC; " + CLOSE_HOUSE +
             "tap _suikaHitAreaMC; finish",
         "ending=BAD1 stickers=1"},
    });

}  // namespace
