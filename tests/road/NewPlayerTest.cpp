/*
 * Plays the game's opening as a newcomer does, by taps and drags on named objects, and checks what
 * is saved. The tutorial's steps are shared; one test goes on to the third stage and the sticker
 * album, the other ends the game right after the tutorial's clear.
 */
#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "runtime/TextField.h"
#include "support/GameTest.h"

namespace {

class NewPlayerTest : public GameTest {
 protected:
  // Stops at the clear of the first stage, with the tap that leads on still to be made.
  void playTutorial() {
    start();
    run("tap _startHitAreaBtn");
    untilScene(SceneClass::GameScene);
    run("idle; tap 320,950; wait 130");
    EXPECT_TRUE(isShown("_tutorialFinger1MC"));
    EXPECT_FALSE(isShown("_menuBtn"));
    run("tap _kokubankeshiHitAreaMC; tap _doorHitAreaMC; idle; drag 1 _heroinTaiki2MC; wait 130");
    EXPECT_TRUE(isShown("_tutorialFinger2MC")) << "the girl does not take the eraser back";
    run("drag 1 _shSwipeHitAreaMC; until _shClearMC STAGE_END; wait 2");
  }
  int state(int row) { return main().pro->checkStageStat(row); }
};

TEST_F(NewPlayerTest, PlaysTheFirstThreeStagesAndFindsTheStickersAfterARestart) {
  playTutorial();
  run("tap _hitAreaBtn");
  untilScene(SceneClass::SelectScene);
  seconds(6);
  EXPECT_EQ(state(1), Tables::STEP_CLEAR);
  run("tap _stageMC2; wait 20; tap _stageMC2");
  untilScene(SceneClass::GameScene);
  run("idle; tap _hornMC; finish");
  EXPECT_EQ(summary(), "ending=CLEAR1 stickers=3");
  run("tap _nextBtn; tap _bookMC; idle; tap _fudebakoHitAreaMC; finish; tap _stageBtn; wait 40");
  EXPECT_TRUE(isShown("Max_VIDEO_AD")) << "three clears bring the first interstitial";
  run("tap videoClose");
  untilScene(SceneClass::SelectScene);
  seconds(8);
  EXPECT_EQ(state(3), Tables::STEP_CLEAR);

  restart();
  run("tap _startHitAreaBtn; wait 120; tap _stickerBtn");
  untilScene(SceneClass::StickerScene);
  // Read after a restart, so the count comes from what was saved.
  EXPECT_EQ(main().pro->getStickerGetMAX(), 3);
  run("tap _page1._stickerMC4; wait 20");
  // The cast to a reference throws if the object is not a text field, which fails the test too.
  EXPECT_EQ(dynamic_cast<runtime::TextField&>(*find("_wakuCenterMC._nameTxt")).text(), "アルプホルン");
}

TEST_F(NewPlayerTest, TheTutorialIsSavedAtItsClearBeforeTheTitleIsTapped) {
  playTutorial();
  // Ends the game before the tap that the other test makes here, so the clear must have been saved
  // already.
  kill();
  start();
  run("tap _startHitAreaBtn");
  untilScene(SceneClass::SelectScene);
  EXPECT_TRUE(main().pro->isCleared(1));
}

}  // namespace
