#include <string>

#include "runtime/Canvas.h"
#include "support/GameTest.h"
#include "support/Pictures.h"
#include "support/Routes.h"

namespace {

const std::string LETTER = "idle; tap _letterHitAreaMC; tap _letterHitAreaMC; idle; ";
const std::string YEARS_LATER = LETTER + "drag 1 _firstAnimMC._shSwipeHitAreaMC; idle; ";
const std::string FAMILY = "tap _familyHitAreaMC; idle; ";
const std::string CLOUD = "tap _kumoHitAreaMC; idle; ";
const std::string THE_END = "drag 2 _secondAnimMC._shSwipeHitAreaMC; tap _stageSelectBtn; finish";
const std::string CLEARED = "ending=CLEAR1 stickers=1";

const Routes routes("LONG",
                    {
                        {"Clear", YEARS_LATER + FAMILY + CLOUD + THE_END, CLEARED},
                        {"UpToTheSparrowAndBackForTheFamily",
                         YEARS_LATER + CLOUD + "tap _suzumeHitAreaMC; " + FAMILY + THE_END, CLEARED},
                        {"ItemsDroppedElsewhereComeBack",
                         LETTER + "drag 1 100,500; wait 20; drag 1 _firstAnimMC._shSwipeHitAreaMC; idle; " + FAMILY +
                             "drag 2 400,600; wait 20; " + CLOUD + THE_END,
                         CLEARED},
                        // His hanging hand and arm, and his face, take it as his body does.
                        {"TheLetterOnHisHand", LETTER + "drag 1 335,550; idle; " + FAMILY + CLOUD + THE_END, CLEARED},
                        {"TheLetterOnHisArm", LETTER + "drag 1 340,450; idle; " + FAMILY + CLOUD + THE_END, CLEARED},
                        {"TheLetterOnHisFace", LETTER + "drag 1 335,270; idle; " + FAMILY + CLOUD + THE_END, CLEARED},
                    });

}  // namespace

namespace {

using LONGTest = GameTest;

/// Pixels of the arrows' yellow in the up arrow's place.
int arrowPixels(const runtime::Pixels& screen) {
  constexpr unsigned YELLOW = 0xffd24d;
  int count = 0;
  for (int y = 169 - 44; y < 169 + 44; ++y) {
    for (int x = 226 - 44; x < 226 + 44; ++x) count += (screen.argb(x, y) & 0xffffff) == YELLOW;
  }
  return count;
}

/// The sleeping cloud hides the up arrow whole, so that no part of it peeks out as something else; once the cloud
/// has drifted off, the arrow shows whole.
TEST_F(LONGTest, TheCloudHidesTheUpArrowUntilItDrifts) {
  startInStage("LONG");
  run(YEARS_LATER + "wait 24");
  EXPECT_EQ(arrowPixels(picture()), 0);
  run(CLOUD + "wait 24");
  EXPECT_GT(arrowPixels(picture()), 600);
}

/// The closing words keep well clear of the camera button beside their first lines.
TEST_F(LONGTest, TheClosingWordsKeepClearOfTheCamera) {
  startInStage("LONG");
  run(YEARS_LATER + FAMILY + CLOUD + "drag 2 _secondAnimMC._shSwipeHitAreaMC; wait 230");
  runtime::DisplayObject& words = *find("_endMesMC");
  const runtime::Pixels with = picture();
  words.setVisible(false);
  const runtime::Pixels without = picture();
  words.setVisible(true);
  const runtime::Rect camera = find("_cameraBtn")->stageBounds();
  const runtime::Rect beside{0, camera.y, 640, camera.height};
  const runtime::Rect drawn = changedArea(with, without, beside);
  ASSERT_FALSE(drawn.empty());
  EXPECT_LE(drawn.right(), camera.x - 32)
      << "the words reach " << drawn.right() << ", the camera begins at " << camera.x;
}

}  // namespace
