/*
 * Plays the PHOTO stage, where the moment of the shot decides the ending, and then checks the clip
 * that displays the picture on its own.
 */
#include "mc/PhotoMC.h"
#include "runtime/Runtime.h"
#include "support/GameTest.h"
#include "support/Routes.h"

static const std::string CRAB = "tap _stoneHitAreaMC; idle; tap _kaniHitAreaMC; idle; ";
static const std::string ADRIFT = CRAB + "tap _funeHitAreaMC; drag 1 _himoSwipeHitAreaMC; ";
static const std::string SHOOT = "tap _dummyCameraBtn; finish";

// The boat's labels bound the time for a good shot: one taken on reaching CLEAR_HANTEI_START
// clears, one on reaching CLEAR_HANTEI_END is already too late. NoShot never taps the camera and
// still gets BAD4.
static const Routes routes(
    "PHOTO",
    {
        {"CutOff", SHOOT, "ending=BAD1 stickers=1"},
        {"PinchedByTheRiver", CRAB + "drag 1 _shLeftSwipeHitAreaMC; finish", "ending=BAD2 stickers=2"},
        {"PinchedInLine", CRAB + "tap _rightBtn; idle; drag 1 _shRightSwipeHitAreaMC; finish",
         "ending=BAD2 stickers=2"},
        {"Chestnut", "tap _kuriHitAreaMC; finish", "ending=BAD3 stickers=3"},
        {"TooEarly", ADRIFT + "tap _kuriHitAreaMC; " + SHOOT, "ending=BAD4 stickers=4"},
        {"TooLate", ADRIFT + "until _funeMoveShMC CLEAR_HANTEI_END; " + SHOOT, "ending=BAD4 stickers=4"},
        {"NoShot", ADRIFT + "finish", "ending=BAD4 stickers=4"},
        {"Clear", ADRIFT + "until _funeMoveShMC CLEAR_HANTEI_START; " + SHOOT, "ending=CLEAR1 stickers=5"},
        {"TheBoatLeavesWithoutHim", CRAB + "drag 1 _himoSwipeHitAreaMC; idle; tap 330,680; tap _rightBtn; " + SHOOT,
         "ending=BAD1 stickers=1"},
        {"TheCrabSparesHimInTheBoat",
         CRAB + "tap _funeHitAreaMC; drag 1 _shLeftSwipeHitAreaMC; idle; tap _rightBtn; " + SHOOT,
         "ending=BAD1 stickers=1"},
        {"AScrollDuringTheCrabsWalkIsTakenUp", "tap _funeHitAreaMC; tap _stoneHitAreaMC; tap _rightBtn; " + SHOOT,
         "ending=BAD1 stickers=1"},
    });

using PhotoMCTest = GameTest;

TEST_F(PhotoMCTest, PlacesTheSnapshotAndLetsGoOfIt) {
  start();
  const auto photo = std::make_shared<PhotoMC>();
  const auto snapshot = runtime::Runtime::current().snapshot(*photo, {0, 0, 100, 100});
  // Setting the same snapshot twice must leave position and size as after one call, so nothing may
  // add up.
  for (int i = 0; i < 2; ++i) photo->setBpm(snapshot);
  // From -46 with a width of 92 the print reaches 46, so it is centred on the clip's origin
  // horizontally.
  const runtime::Rect print = photo->clip("_photoMC").localBounds();
  EXPECT_NEAR(print.x, -46, 0.01);
  EXPECT_NEAR(print.y, -76, 0.01);
  EXPECT_NEAR(print.width, 92, 0.01);
  EXPECT_FALSE(photo->clip("_betuwakuMC").visible());
  // Removal is repeated because a second call must do no harm. Afterwards the local pointer has to
  // be the only owner, which fails if the clip still holds the snapshot.
  for (int i = 0; i < 2; ++i) photo->_remove();
  EXPECT_EQ(snapshot.use_count(), 1);
}
