/*
 * Tests stage select: which frame it opens on, how taps select and start a stage, how stamps,
 * unlocks, stickers and trophies appear, and how the pages and header buttons behave.
 * enterSelect() waits until the opening animations are over, while a test about those animations
 * uses enter() and steps through them itself. Several tests enter more than once, and the save
 * then carries over from one visit to the next.
 */
#include <random>

#include "lib/MySound.h"
#include "menus/MenuTest.h"

class SelectTest : public MenuTest {
 protected:
  // The title is visible just on the selected frame, so it serves as the sign of selection.
  bool selected(const std::string& frame) { return isShown(frame + "._stageTitleMC"); }
  static Save cleared(int rows) {
    Save save;
    // Rows count from 1, so cleared(5) marks rows 1 to 5.
    for (int row = 1; row <= rows; ++row) save.states[row] = Tables::STEP_CLEAR;
    return save;
  }
};

TEST_F(SelectTest, OpensOnTheRowPlayedLast) {
  struct Case {
    int row;
    std::string frame, number;
    bool left, right;
  };
  // Row 0 stands for a save without a last row and opens on the first frame. The printed number is
  // not the row: row 11 shows 10, and row 12 shows 2. The first page has no left arrow and the
  // last has no right one.
  for (const Case& each : {Case{0, "_page1._stageMC1", "1", false, true},
                           {11, "_page3._stageMC5", "10", true, true},
                           {12, "_page4._stageMC", "2", true, true},
                           {37, "_page13._stageMC", "31", true, false}}) {
    SCOPED_TRACE(each.row);
    // There is no row 0 to give a state to, so that case opens row 1.
    enterSelect({.states = {{std::max(each.row, 1), Tables::STEP_TAIKI}}, .lastRow = each.row});
    EXPECT_TRUE(selected(each.frame));
    EXPECT_EQ(text(each.frame + "._stageNoTxt"), each.number);
    EXPECT_EQ(isShown("_leftBtn"), each.left);
    EXPECT_EQ(isShown("_rightBtn"), each.right);
  }
}

TEST_F(SelectTest, OneTapSelectsAndTheSecondStarts) {
  enterSelect({.states = {{5, Tables::STEP_MIKAIHO}}});
  tapWithinOneFrame("_page1._stageMC5");
  EXPECT_TRUE(selected("_page1._stageMC1")) << "a locked frame takes no tap";

  tapWithinOneFrame("_page1._stageMC2");
  EXPECT_TRUE(selected("_page1._stageMC2"));
  EXPECT_FALSE(selected("_page1._stageMC1"));

  // The frame is already selected, so letting go on it would start the stage. Moving off first
  // must cancel that and bring the frame back to full size.
  press(middleOf("_page1._stageMC2"));
  frames(1);
  EXPECT_LT(object("_page1._stageMC2").scaleX(), 1);
  move({320, 40});
  release({320, 40});
  frames(2);
  EXPECT_EQ(object("_page1._stageMC2").scaleX(), 1);
  EXPECT_EQ(scene(), SceneClass::SelectScene) << "leaving the page cancels the press";

  tap("_page1._stageMC2");
  EXPECT_EQ(scene(), SceneClass::GameScene);
  EXPECT_EQ(main().pro->getStageSelectNo(), 2);
}

TEST_F(SelectTest, TheMusicFadesOnlyRoundAStageThatHasItsOwn) {
  // Looks the channel up on every call, because the game changes scenes between the readings.
  const auto gain = [&] { return main().soundMaster->sm.find("BGM_MAIN")->channel()->gain(); };
  for (const auto& [row, frame, fades] : {std::tuple{2, "_page1._stageMC2", false}, {6, "_page2._stageMC", true}}) {
    SCOPED_TRACE(row);
    // The row is also the last one played, so its frame is already selected and a single tap
    // starts it.
    enterSelect({.states = {{row, Tables::STEP_TAIKI}}, .lastRow = row});
    const double full = gain();
    tap(frame);
    ASSERT_EQ(track(), "BGM_MAIN");
    // Read straight after the tap, the gain has already begun to fall for row 6 and is untouched
    // for row 2.
    EXPECT_EQ(gain() < full, fades);
    untilScene(SceneClass::GameScene);
    run("tap _menuBtn; tap MenuPop._stageBtn");
    untilScene(SceneClass::SelectScene);
    ASSERT_EQ(track(), "BGM_MAIN");
    // On the way back the music fades in again, so it is still below full here and reaches it
    // within two seconds.
    EXPECT_EQ(gain() < full, fades);
    seconds(2);
    EXPECT_DOUBLE_EQ(gain(), full);
  }
}

TEST_F(SelectTest, StampsThenUnlocksThenSaves) {
  // Uses enter() because the four seconds of enterSelect() would run past the stamp.
  enter(SceneClass::SelectScene,
        {.states = {{1, Tables::STEP_CLEAR_TAIKI}, {4, Tables::STEP_KAIHO_TAIKI}, {5, Tables::STEP_KAIHO_TAIKI}}});
  until("_page1._stageMC1._clearMarkMC", "SE_PON");
  // The stamp comes first: while it lands, row 4 still waits for its unlock and the arrow is
  // hidden.
  EXPECT_EQ(state(4), Tables::STEP_KAIHO_TAIKI);
  EXPECT_FALSE(isShown("_rightBtn"));
  tapWithinOneFrame("_page1._stageMC1");
  seconds(4);

  ASSERT_EQ(scene(), SceneClass::SelectScene) << "a tap during the stamp starts nothing";
  EXPECT_TRUE(isShown("_page1._stageMC1._clearMarkMC"));
  // Of the two rows unlocked together, the first takes the selection, and row 5 gets its mark.
  EXPECT_TRUE(selected("_page1._stageMC4"));
  EXPECT_TRUE(isShown("_page1._stageMC5._newMarkMC"));
  EXPECT_FALSE(isShown("_page1._stageMC1._newMarkMC"));
  EXPECT_EQ(object("_page1._stageMC4").scaleX(), 1);
  EXPECT_TRUE(isShown("_rightBtn"));

  kill();
  // Starts without enter(), which would write to the save. The states read below are therefore the
  // ones the scene stored by itself.
  start();
  untilScene(SceneClass::TitleScene);
  EXPECT_EQ(state(1), Tables::STEP_CLEAR);
  EXPECT_EQ(state(5), Tables::STEP_NEW);
}

TEST_F(SelectTest, AnUnlockOnAnotherPageTakesTheSelection) {
  enterSelect({.states = {{7, Tables::STEP_KAIHO_TAIKI}}});
  // Row 7 is on page 3. Going to page 2 and back must not play its unlock, so row 1 stays
  // selected.
  run("tap _rightBtn; wait 20; tap _leftBtn; wait 20");
  EXPECT_TRUE(selected("_page1._stageMC1"));
  // The second tap comes while the first slide is still running. It has to be kept and carried out
  // afterwards, or the album of pages would stop at page 2.
  run("tap _rightBtn; tap _rightBtn; wait 70");
  EXPECT_TRUE(selected("_page3._stageMC1")) << "the second arrow waited for the slide";
  EXPECT_EQ(object("_page3").x(), 320);
  run("tap _footerMC._pageMC1; wait 20");
  EXPECT_TRUE(isShown("_page1"));
  EXPECT_FALSE(selected("_page1._stageMC1"));
}

TEST_F(SelectTest, FramesShowStickersAndTrophies) {
  // Sticker 3 is the second of row 2, so the second mark is on frame 2 and the first on frame 1.
  // The row has three stickers, which leaves the fourth mark hidden.
  enterSelect({.stickers = {{3, Tables::STICKER_STEP_KAIHO}}, .candyScore = 250});
  EXPECT_EQ(clip("_page1._stageMC2._sealCheck1MC").currentFrame(), 1);
  EXPECT_EQ(clip("_page1._stageMC2._sealCheck2MC").currentFrame(), 2);
  EXPECT_TRUE(isShown("_page1._stageMC2._sealCheck3MC"));
  EXPECT_FALSE(isShown("_page1._stageMC2._sealCheck4MC"));

  run("tap _rightBtn; wait 20");
  EXPECT_EQ(text("_page2._stageMC._pointTotalText"), "250");
  // A score of 250 has earned the second trophy, so its condition is gone, while the third still
  // asks for 300.
  EXPECT_FALSE(isShown("_trophy2MC._condiTxt"));
  EXPECT_TRUE(isShown("_trophy3MC._condiTxt"));
  EXPECT_EQ(text("_trophy3MC._condiTxt"), "300コ～");
}

TEST_F(SelectTest, TheLastPageExplainsALockedFinaleAndCelebratesAClearedOne) {
  enterSelect({});
  // While the finale is locked, its button opens a popup. Turning the page afterwards must hide
  // the button.
  run("tap _footerMC._pageMC13; wait 14; tap _endingBtn; wait 10; tap EndingPop._closeBtn; tap _leftBtn");
  EXPECT_FALSE(isShown("_endingBtn"));

  // Once row 37 is cleared, the ending animation takes the button's place and stays on its last
  // frame.
  enterSelect({.states = {{37, Tables::STEP_CLEAR_TAIKI}}});
  run("tap _footerMC._pageMC13; wait 80");
  EXPECT_FALSE(isShown("_endingBtn"));
  EXPECT_TRUE(isShown("_endingMC"));
  EXPECT_TRUE(clip("_endingMC").atLastFrame());
}

TEST_F(SelectTest, AnUndecidedPlayerIsAskedForAReviewOnceMore) {
  enterSelect(cleared(5));
  run("tap _madaBtn; tap _endMC._closeBtn; wait 15");
  // After "not yet" at 5 cleared rows, the question stays away at 7 and returns at 8. Once the
  // review page has been opened, it does not come back at 9.
  enterSelect(cleared(7));
  EXPECT_FALSE(isShown("_questionMC"));

  enterSelect(cleared(8));
  run("tap _omosiroBtn; tap _reviewBtn; tap _endMC._closeBtn; wait 15");
  ASSERT_EQ(openedPages().size(), 1u);
  EXPECT_TRUE(openedPages()[0].ends_with("api_v1/review.php?app_id=185"));
  enterSelect(cleared(9));
  EXPECT_FALSE(isShown("_questionMC"));
}

TEST_F(SelectTest, HeaderButtons) {
  enterSelect({});
  run("tap _seriesBtn; wait 10; tap _takoBtn; tap YelmoraPop._closeBtn; tap _soundBtn");
  EXPECT_EQ(openedPages(), std::vector<std::string>{"http://maker.test/kv-tako"});
  // The sound button was tapped during the last visit, so frame 2 after a new start shows that the
  // setting was saved.
  enterSelect({});
  EXPECT_EQ(clip("_soundBtn").currentFrame(), 2);
  tap("_stickerBtn");
  EXPECT_EQ(scene(), SceneClass::StickerScene);
}

// The series popup, made under the cover, takes no tap before it opens, and it opens through the whole of its
// animation.
TEST_F(SelectTest, TheSeriesPopupTakesNoTapBeforeItOpensAndOpensFromItsStart) {
  enterSelect({});
  EXPECT_FALSE(isShown("YelmoraPop._dialogMC._takoBtn"));
  tapWithinOneFrame("_seriesBtn");
  const runtime::DisplayObject& dialog = object("YelmoraPop._dialogMC");
  const auto& popup = dynamic_cast<const runtime::Clip&>(*dialog.parent());
  // Two frames after the tap the popup must still be on its way to frame 10, with the dialog below
  // full size. Had it been playing under the cover, it would already be at its end.
  EXPECT_LT(popup.currentFrame(), 10);
  EXPECT_LT(dialog.scaleX(), 1);
  frames(12);
  EXPECT_EQ(popup.currentFrame(), 10);
  EXPECT_DOUBLE_EQ(dialog.scaleX(), 1);
  run("tap _takoBtn");
  EXPECT_EQ(openedPages(), std::vector<std::string>{"http://maker.test/kv-tako"});
}

TEST_F(SelectTest, RandomTapsLeaveOnePageAtRest) {
  enterSelect({});
  // A fixed seed and plain remainders give the same taps on every platform, which the standard
  // distributions do not promise.
  std::mt19937 random(1);
  for (int i = 0; i < 300; ++i) {
    const runtime::Point inFooter{static_cast<double>(random() % Main::stageWidth), 962};
    press(inFooter);
    release(inFooter);
    // Waits 0 to 5 frames, so taps also land during a slide or with no frame between them.
    frames(static_cast<int>(random() % 6));
  }
  seconds(2);
  std::vector<double> shownAt;
  for (int no = 1; no <= Pro::getPageMax(); ++no) {
    const auto& page = object("_page" + std::to_string(no));
    if (page.shown() && page.tapsEnabled()) shownAt.push_back(page.x());
  }
  // Just one page may be both visible and open to taps, and it must rest at the centre, 320. A
  // page stuck halfway or left behind would add or change a value.
  EXPECT_EQ(shownAt, std::vector<double>{320});
}
