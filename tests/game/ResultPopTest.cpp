#include "Main.h"
#include "Tables.h"
#include "game/ProbeTest.h"
#include "lib/Pro.h"
#include "support/Pictures.h"
#include "system/Ad/AdManager.h"
#include "system/SceneController.h"

using ResultPopTest = ProbeTest;

TEST_F(ResultPopTest, OpensASecondAfterTheEndWhichIsSavedAtOnce) {
  startProbe("KASA");
  probe().endTag = "CLEAR1";
  // One second's worth of frames is still too early; the screen opens on the very next frame.
  frames(main().fps);
  EXPECT_FALSE(scene().isResultOpen());
  frames(1);
  EXPECT_TRUE(scene().isResultOpen());
  EXPECT_FALSE(main().adManager->isShownFooter());
  // The game is killed while the result screen is up, so the clear of row 11 survives only if it
  // was saved when the play ended.
  kill();
  startInScene(SceneClass::TitleScene);
  EXPECT_TRUE(main().pro->isCleared(11));
}

TEST_F(ResultPopTest, AClearShowsItsStickersAndLeadsToTheNextCutIn) {
  standInFor("MUSIC");
  startProbe("KOKUBAN1");
  probe().awardSticker(1);
  endWith("CLEAR1");
  // A single sticker shows no count. The bad ending below, with two stickers, shows "2".
  EXPECT_FALSE(isShown("_stickerWakuMC._stickerNumMC"));
  for (const std::string visit :
       {"tap _stickerWakuMC; tap _stickerPop._shareBtn; tap SharePop._closeBtn; wait 12; tap 20,100",
        "tap _lineAtBtn; tap LineAtPop._closeBtn"}) {
    run(visit);
    // The rectangular advertisement is still away right after a popup closes and must be back 12
    // frames later.
    EXPECT_FALSE(main().adManager->isShownRectan()) << visit;
    frames(12);
    EXPECT_TRUE(main().adManager->isShownRectan()) << visit;
  }
  run("tap StageClear._shareBtn; tap StageSharePop._closeBtn; tap _nextBtn");
  untilScene(SceneClass::GameScene);
  EXPECT_EQ(textOf("_wasuTxt"), "第２話");
  EXPECT_TRUE(scene().isCutInPlaying());
}

TEST_F(ResultPopTest, ABadEndingOffersHintsAndARetry) {
  startProbe("JUMP");
  probe().awardSticker(3);
  probe().awardSticker(1);
  endWith("BAD2");
  // The number in the ending's tag picks the frame of the background: BAD2 gives frame 2.
  EXPECT_EQ(frameOf("StageBad._haikeiMC"), 2);
  EXPECT_EQ(textOf("_stickerNumMC._numTxt"), "2");
  run("tap _hintBtn; tap HintPop._closeBtn; wait 12");
  EXPECT_TRUE(main().adManager->isShownRectan());
  tap("_retryBtn");
  untilScene(SceneClass::GameScene);
  EXPECT_FALSE(scene().isCutInPlaying());
  EXPECT_FALSE(main().pro->isCleared(4));
}

TEST_F(ResultPopTest, ABonusScoreWinsItsTrophyAndBeatsOnlyALowerBest) {
  startProbe("CANDY");
  const struct {
    int score, trophy;
    // The save is kept from one play to the next, so the order matters. 179 is a record without a
    // trophy and 180 wins the first one; the second 250 equals the best and is no record, yet
    // still shows trophy 2, because the trophy goes by the score of this play.
    bool record;
  } plays[] = {{0, 0, false}, {179, 0, true}, {180, 1, true}, {250, 2, true}, {250, 2, false}, {300, 3, true}};
  for (const auto& play : plays) {
    SCOPED_TRACE(play.score);
    main().bonusPoint = play.score;
    endWith(play.trophy > 0 ? "CLEAR1" : "BAD1");
    EXPECT_EQ(textOf("_pointTotalText"), std::to_string(play.score));
    EXPECT_EQ(isShown("_newRecordMC"), play.record);
    EXPECT_EQ(isShown("_trophyMC") ? frameOf("_trophyMC") : 0, play.trophy);
    startInStage("CANDY");
  }
}

TEST_F(ResultPopTest, NextIsDisabledBeforeALockedFinale) {
  startProbe("BAREBARE");
  main().bonusPoint = 30;
  endWith("CLEAR1");
  ASSERT_EQ(main().pro->checkStageStat(37), Tables::STEP_MIKAIHO);
  run("tap _nextBtn; wait 24");
  EXPECT_EQ(frameOf("_nextBtn"), 2);
  // The selection stays on row 36, so the tap on the disabled button did not move on to row 37.
  EXPECT_EQ(main().pro->getStageSelectNo(), 36);
}

TEST_F(ResultPopTest, StoreReviewModeKeepsTheButtonsClearOfThePicture) {
  machine.setOs(platform::Os::Ios);
  // The reply must be set before the game starts, and the assertion in the loop makes sure that it
  // really switched the mode on.
  machine.http().reply("get_shinsei.php?app_id=185", "maintenance");
  standInFor("KASA");
  for (const char* ending : {"BAD1", "CLEAR1"}) {
    startInStage("KASA");
    ASSERT_TRUE(main().adManager->isSinsaMode());
    endWith(ending);
    EXPECT_FALSE(isShown("_adwakuMC"));
    EXPECT_FALSE(find("_stageBtn")->hitTestObject(*find("ResultPop._shMC"))) << ending;
  }
}

TEST_F(ResultPopTest, TheAdvertisementsFrameIsBareInsideWhileTheScreenSlidesIn) {
  startProbe("KASA");
  probe().endTag = "CLEAR1";
  // The screen opens on frame fps + 1, so this stops 11 frames into its slide, before the
  // advertisement appears.
  frames(main().fps + 12);
  ASSERT_FALSE(main().adManager->isShownRectan());
  runtime::DisplayObject& frame = *find("StageClear._adwakuMC");
  const runtime::Rect inside = frame.stageBounds().grown(-14);
  // No frame runs between the two pictures, so hiding the frame is their only difference. Any
  // change further than 14 inside its bounds would mean that it paints over the advertisement's
  // place.
  const runtime::Pixels with = picture();
  frame.hide();
  const runtime::Pixels without = picture();
  EXPECT_TRUE(changedArea(with, without, inside).empty());
}
