/*
 * Plays the KOKUBAN2 stage to its endings, including drops that are refused or taken back, and
 * then opens the menu at two delicate moments. The scripted routes check only the final summary,
 * while the two tests below look at clips directly, in the middle of play.
 */
#include "runtime/Clip.h"
#include "support/GameTest.h"
#include "support/Routes.h"

// RefusedDropsComeBack drags items 1 and 2 to places that do not take them yet, then uses the same
// items successfully. This shows that a refused drop does not use up the item.
static const Routes routes(
    "KOKUBAN2", {
                    {"Trap", "tap _keshiHeroinHitAreaMC; tap _doorHitAreaMC; finish", "ending=BAD1 stickers=1"},
                    {"Smear", "tap _kesTobiraHitAreaMC; tap _doorHitAreaMC; idle; drag 1 _shSwipeHitAreaMC; finish",
                     "ending=BAD2 stickers=2"},
                    {"Clear",
                     "tap _kesTobiraHitAreaMC; tap _doorHitAreaMC; idle; drag 1 _cleanerSwipeHitAreaMC; idle; "
                     "drag 2 _shSwipeHitAreaMC; finish",
                     "ending=CLEAR1 stickers=-"},
                    {"RefusedDropsComeBack",
                     "tap _kesTobiraHitAreaMC; drag 1 _shSwipeHitAreaMC; drag 1 _keshiHeroinHitAreaMC; "
                     "drag 1 _cleanerSwipeHitAreaMC; idle; drag 2 _cleanerSwipeHitAreaMC; drag 2 _shSwipeHitAreaMC; "
                     "tap _doorHitAreaMC; idle; drag 2 _shSwipeHitAreaMC; finish",
                     "ending=CLEAR1 stickers=-"},
                    {"TheGirlGivesBackWhatSheWasGiven",
                     "tap _keshiHeroinHitAreaMC; tap _kesTobiraHitAreaMC; drag 1 _cleanerSwipeHitAreaMC; idle; "
                     "drag 2 _heroinTaiki2MC; tap _keshiHeroinHitAreaMC; drag 1 _cleanerSwipeHitAreaMC; idle; "
                     "drag 2 _heroinTaiki2MC; tap _doorHitAreaMC; idle; drag 2 _shSwipeHitAreaMC; finish",
                     "ending=CLEAR1 stickers=-"},
                });

using KOKUBAN2Test = GameTest;

TEST_F(KOKUBAN2Test, AMenuOpenedAsHeStepsInLeavesHimInFrontOfTheDoor) {
  startInStage("KOKUBAN2");
  run("wait 48; tap _kesTobiraHitAreaMC; tap _doorHitAreaMC");
  auto& hero = dynamic_cast<runtime::Clip&>(*find("_shTobiraGoodMC"));
  // Stops two frames short of the label, so that the step across the threshold falls within the 12
  // frames spent under the menu.
  waitFor("the threshold", [&] { return hero.currentFrame() == hero.frameOf("STEP_IN") - 2; });
  run("tap _menuBtn; wait 12");
  ASSERT_EQ(hero.currentLabel(), "STEP_IN");
  run("tap MenuPop._closeBtn; idle");
  EXPECT_GT(hero.parent()->childIndex(hero), hero.parent()->childIndex(*find("_tobiraGoodMC")));
}

// There is no idle after the cleaner is set going, since that would let it finish before the menu
// opens. The frame is read twice, 24 frames apart, with the menu still up, and must have grown.
// Playing on to CLEAR1 then shows that the interruption did not spoil the stage.
TEST_F(KOKUBAN2Test, TheCleanerRunsOnUnderTheMenu) {
  startInStage("KOKUBAN2");
  run("tap _kesTobiraHitAreaMC; tap _doorHitAreaMC; idle; drag 1 _cleanerSwipeHitAreaMC; wait 4; tap _menuBtn; wait "
      "12");
  auto& cleaner = dynamic_cast<runtime::Clip&>(*find("_cleanerMC"));
  const int frame = cleaner.currentFrame();
  ASSERT_GT(frame, 1) << "it was cleaning when the menu opened";
  run("wait 24");
  EXPECT_GT(cleaner.currentFrame(), frame);
  run("tap MenuPop._closeBtn; idle; drag 2 _shSwipeHitAreaMC; finish");
  EXPECT_EQ(summary(), "ending=CLEAR1 stickers=-");
}
