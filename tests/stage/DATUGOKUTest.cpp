/*
 * Plays the stage DATUGOKU along scripted routes built from shared fragments, then tests that the
 * player can still change views after a scroll was dropped.
 */
#include "support/GameTest.h"
#include "support/Routes.h"

namespace {

const std::string PENDULUM = "idle; tap _goenHitAreaMC; idle; tap _itoHitAreaMC; idle; ";
const std::string CAMERA = "tap _cameraHitAreaMC; idle; ";
// Item 3 comes from PENDULUM and works only once CAMERA has been played. Tried earlier, in the
// last route, it is refused but kept.
const std::string STRIP = "drag 3 _keimukanSwipeHitAreaMC; idle; tap _oihagiHitAreaMC; idle; ";
// Without this step the uniform is merely carried, and the door still gives BAD4.
const std::string DRESS = "drag 4 _shSwipeHitAreaMC; idle; ";
const std::string BACK = "tap 44,540; wait 20; idle; ";
// What came before decides: nothing gives BAD3, CAMERA alone BAD4, and CAMERA, STRIP and DRESS
// together CLEAR1.
const std::string DOOR = "tap _tobiraHitAreaMC; finish";

const Routes routes(
    "DATUGOKU",
    {
        {"Hole", "idle; tap _hollHitAreaMC; finish", "ending=BAD1 stickers=1"},
        {"HoleInUniform", PENDULUM + CAMERA + STRIP + DRESS + "tap _hollHitAreaMC; finish", "ending=BAD2 stickers=1,4"},
        {"DoorOnCamera", "idle; " + DOOR, "ending=BAD3 stickers=2"},
        {"DoorInStripes", "idle; " + CAMERA + BACK + DOOR, "ending=BAD4 stickers=2,3"},
        {"CarryingTheUniformIsNotEnough", PENDULUM + CAMERA + STRIP + BACK + DOOR, "ending=BAD4 stickers=2,3,4"},
        {"Clear", PENDULUM + CAMERA + STRIP + DRESS + DOOR, "ending=CLEAR1 stickers=2,4,5"},
        {"ThreadFirstAndPendulumKeptFromAWatchfulGuard",
         "idle; tap _itoHitAreaMC; idle; tap _goenHitAreaMC; idle; drag 3 _keimukanSwipeHitAreaMC; idle; " + CAMERA +
             STRIP + DRESS + DOOR,
         "ending=CLEAR1 stickers=2,4,5"},
    });

using DatugokuTest = GameTest;

TEST_F(DatugokuTest, ADroppedScrollDoesNotStrandThePlayerWithTheGuard) {
  startInStage("DATUGOKU");
  run(PENDULUM);
  // A header button in the same frame takes the place of the camera's scroll.
  const runtime::Point camera{470, 206}, soundButton{500, 50};
  // No frame runs between the two taps, so both fall into the same one and the second displaces
  // the scroll that the first asked for.
  for (const auto point : {camera, soundButton}) {
    press(point);
    release(point);
  }
  run("wait 4; idle");
  // The camera is gone but the view has not moved, which is the state the player must be able to
  // leave.
  ASSERT_FALSE(isShown("_cameraHitAreaMC"));
  ASSERT_TRUE(isShown("_tobiraHitAreaMC")) << "the view should have stayed on the cell";
  // Goes over to the other view by hand and then back, to show that both directions still work.
  run("tap 596,540; wait 20; idle");
  ASSERT_FALSE(isShown("_tobiraHitAreaMC"));
  run(BACK);
  EXPECT_TRUE(isShown("_tobiraHitAreaMC"));
}

}  // namespace
