/*
 * Plays the game through GameTest's helpers and checks the shell around its scenes: screen fit,
 * scene switches, pauses, advertisements, saved values and shared images. A test brings the game
 * to a scene, moves time on with frames, elapse or leaveFor, and then looks at the state of
 * main(). Scene switches take several frames, so many checks come in pairs, one just before an
 * event is due and one just after. For the calls a scene receives, SpyScene takes the place of the
 * sticker scene and writes to the log, which spied() reads and empties.
 */
#include "Main.h"
#include "Tables.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Loading.h"
#include "lib/Pro.h"
#include "runtime/Canvas.h"
#include "support/GameTest.h"
#include "system/Ad/AdManager.h"
#include "system/BaseSharedObject.h"
#include "system/MainShori.h"
#include "system/SceneController.h"

using enum SceneClass;

namespace {

/// Writes what it is told into the game's log.
struct SpyScene : runtime::Clip, IFScene {
  ~SpyScene() override { note("~"); }
  void _start() override { note("start"); }
  void _remove() override { note("remove"); }
  void _delete() override { note("delete"); }
  void _chudan() override { note("chudan"); }
  void _active() override { note("active"); }
  // Writes to the current platform's log and not to a member of the scene, so that the "~" of the
  // destructor can still be read when the scene is gone. The "spy " prefix is what spied() picks
  // its lines by.
  static void note(const std::string& text) { platform::Platform::current().log().write("spy " + text); }
};

class ShellTest : public GameTest {
 protected:
  SceneController& scenes() { return *main().sceneController; }
  const SaveValue& saved(const char* key) { return main().so->data.get(key); }
  // The spy has to be registered before the switch is asked for. The frame counts in the tests run
  // from the toScene call.
  void switchToSpy() {
    startInScene(TitleScene);
    scenes().registScence<SpyScene>(StickerScene);
    scenes().toScene(StickerScene);
  }
  // Takes all lines out of the log, so a second call reports only what came after the first.
  // Cutting three characters keeps the blank after "spy": the line "spy start" becomes " start".
  std::string spied() {
    std::string calls;
    for (const auto& line : std::exchange(machine.log().lines, {})) {
      if (line.starts_with("spy ")) calls += line.substr(3);
    }
    return calls;
  }
  // setEndFlg is given no row, so the row has to be selected first.
  void clearRow(int row) {
    main().pro->setStageSelectNo(row);
    main().pro->setEndFlg("CLEAR1");
  }
};

TEST_F(ShellTest, FitsTheDesignToTheScreenAndCoversAllOfIt) {
  // The scale is the screen's width over the design's: 1170 / 640 = 1.828125 and 1080 / 640 =
  // 1.6875. The height is cut to a whole number, as 1920 / 1.6875 = 1137.8 gives 1137. The first
  // screen would come to 1385, yet 1270 is expected, so a tall screen shows more than the design's
  // height.
  const struct {
    platform::PixelSize screen;
    int width, height;
    double scale;
  } cases[] = {
      {{1170, 2532}, 640, 1270, 1.828125}, {{1536, 2048}, 840, 1120, 1536 / 840.0}, {{1080, 1920}, 640, 1137, 1.6875}};
  machine.setOs(platform::Os::Android);
  for (const auto& c : cases) {
    machine.setScreen(c.screen);
    startInScene(TitleScene);
    EXPECT_EQ(main().displayWidth, c.width);
    EXPECT_EQ(main().displayHeight, c.height);
    EXPECT_DOUBLE_EQ(main().mainShori->screenScale, c.scale);

    scenes().toScene(SelectScene);
    const auto area = world().visibleArea();
    // A point just inside the corner must already hit the loading screen right after the request,
    // before any frame has run.
    EXPECT_TRUE(world().targetAt({area.x + 1, area.y + 1})->isUnder(*scenes().loading));
    frames(8);
    const auto cover =
        world().snapshot(*scenes().loading, {-area.width / 2, -area.height / 2, area.width, area.height})->render();
    int holes = 0;
    // The AND of the two edge pixels has an alpha of 255 only if both are opaque, so a row with a
    // gap at either side counts as a hole.
    for (int y = 0; y < cover.height(); ++y)
      holes += (cover.argb(0, y) & cover.argb(cover.width() - 1, y)) >> 24 != 255;
    EXPECT_EQ(holes, 0);
  }
}

TEST_F(ShellTest, StartsTheSceneOnceFramesHaveSettled) {
  // Counted from the request, the scene is made in frame 8 and started in frame 21, and the
  // loading screen is gone by frame 28.
  switchToSpy();
  frames(7);
  EXPECT_EQ(scenes().currentScene(), nullptr);
  frames(1);
  EXPECT_NE(scenes().currentScene(), nullptr);
  frames(12);
  EXPECT_EQ(spied(), "");
  frames(1);
  EXPECT_EQ(spied(), " start");
  frames(7);
  EXPECT_FALSE(scenes().loading->isShown());

  leaveFor(1000);
  scenes().toScene(TitleScene);
  leaveFor(1000);
  // Only the first absence reaches the scene. Once it has been told to remove itself, the second
  // one brings no further chudan or active.
  EXPECT_EQ(spied(), " chudan active remove");
  frames(9);
  EXPECT_EQ(spied(), " delete ~");
}

TEST_F(ShellTest, ASlowMachineGetsItsSceneAfterFiveUnpausedSeconds) {
  switchToSpy();
  // Frames of 100 ms are far slower than the usual 24 a second, so the start has to come from the
  // time limit and not from the settling of frames.
  const auto slowFrames = [&](int count) {
    for (int i = 0; i < count; ++i) elapse(100), app().tick();
  };
  slowFrames(20);
  leaveFor(60'000);
  // 20 + 29 slow frames make 4.9 s, and two more make 5.1 s. The minute away between them must not
  // count, or the scene would have started already.
  slowFrames(29);
  EXPECT_FALSE(scenes().isStarted());
  slowFrames(2);
  EXPECT_TRUE(scenes().isStarted());
}

TEST_F(ShellTest, ASwitchSurvivesAPauseThatBeginsWithinTheFrameOfTheSwap) {
  startInScene(TitleScene);
  platform::Lifetime pausing;
  // Pauses from inside a frame callback, at the moment when the loading screen has reached frame
  // 10. The connection lasts as long as the pausing object, that is, to the end of the test.
  world().onFrame.connect(pausing, [&] {
    if (scenes().loading->currentFrame() == 10) main().mainShori->deactivate();
  });
  scenes().toScene(StickerScene);
  frames(8);
  ASSERT_EQ(main().chudanFlg, 1);
  ASSERT_EQ(scenes().currentScene(), nullptr);
  main().mainShori->activate();
  untilScene(StickerScene);
}

TEST_F(ShellTest, ARestartedSwitchDropsAnyUnstartedScene) {
  switchToSpy();
  // Twelve frames are enough for a scene to be made but too few for it to start, so each further
  // request finds an unstarted one.
  frames(12);
  for (const SceneClass next : {TitleScene, SelectScene, GameScene, TitleScene}) {
    main().pro->setStageSelectNo(1);
    scenes().toScene(next);
    frames(12);
  }
  untilScene(TitleScene);
  // There is no "start", and each of the other calls comes once, although four more switches
  // followed.
  EXPECT_EQ(spied(), " remove delete ~");
}

TEST_F(ShellTest, ReturnsToTheTitleAfterFifteenMinutesAway) {
  startInScene(StickerScene);
  // One second short of the 900 s that lead back to the title.
  leaveFor(899'000);
  EXPECT_EQ(scenes().currentClass(), StickerScene);

  // Not after a pause of the game's own, which the platform cannot end.
  main().mainShori->deactivate();
  // The absence is long enough, but the game's own pause is still on when it ends: the frame rate
  // stays 0 until activate(), and the scene stays too.
  leaveFor(900'000);
  EXPECT_EQ(world().frameRate(), 0);
  main().mainShori->activate();
  EXPECT_EQ(world().frameRate(), 24);
  EXPECT_EQ(scenes().currentClass(), StickerScene);

  leaveFor(900'000);
  untilScene(TitleScene);
}

TEST_F(ShellTest, OffersTheResumeInterstitialOnceStageSelectHasBeenSeen) {
  startInScene(TitleScene);
  seconds(2);
  leaveFor(1000);
  EXPECT_FALSE(main().adManager->isShownInterAdMC());
  scenes().toScene(SelectScene);
  untilScene(SelectScene);
  leaveFor(1000);
  EXPECT_TRUE(main().adManager->isShownInterAdMC());
}

TEST_F(ShellTest, SavesOnlyForegroundTime) {
  start();
  elapse(10'500);
  main().mainShori->deactivate();
  leaveFor(50'000);
  main().mainShori->activate();
  // Sets the clock back by 30 s. The step must not be taken off the play time, which is 10.5 + 5 =
  // 15.5 s and saved as 15; the 50 s away are left out.
  machine.clock().setEpochMs(machine.clock().epochMs() - 30'000);
  leaveFor(0);
  elapse(5000);
  restart();
  EXPECT_EQ(saved("System.PlayTimeSec").toInt(), 15);
  EXPECT_EQ(saved("System.LastLaunch").toInt64(), machine.clock().epochMs() / 1000);
}

TEST_F(ShellTest, SavesTheSoundSwitchAtOnce) {
  start();
  // Comes back as 1, so what is stored is a switch and not the number passed in.
  main().setSoundNg(5);
  kill();
  start();
  EXPECT_EQ(main().soundNg(), 1);
}

TEST_F(ShellTest, AllowsAnInterstitialByItsRule) {
  start();
  const auto allowed = [&](SceneClass from = GameScene, SceneClass to = SelectScene) {
    return main().interAdCheckCallback(from, to);
  };
  const auto secondsSinceLast = [&](int count) {
    // Restarts the wait since the last advertisement, then lets the given time pass.
    main().adManager->resetInterAdCondition();
    elapse(count * 1000);
  };
  clearRow(1), clearRow(2);
  secondsSinceLast(120);
  EXPECT_FALSE(allowed()) << "two rows cleared";
  clearRow(3);
  // Only the way from the game to stage select qualifies. These three refusals leave the clear of
  // row 3 unspent, as the checks below rely on it.
  EXPECT_FALSE(allowed(SelectScene, GameScene) || allowed(GameScene, TitleScene) || allowed(StickerScene, SelectScene));
  // Blocks one question only: the next one, with nothing else changed, is answered with yes.
  main().pro->setInterBonusContinueFlg();
  EXPECT_FALSE(allowed()) << "straight after a continue";
  EXPECT_TRUE(allowed());

  secondsSinceLast(59);
  clearRow(3);
  // Refused at 59 s, and the question still spends the clear. At 60 s a new clear is therefore
  // needed.
  EXPECT_FALSE(allowed());
  elapse(1000);
  EXPECT_FALSE(allowed()) << "the clear has been used up";
  clearRow(3);
  EXPECT_TRUE(allowed());

  for (const int row : {4, 5, 6}) clearRow(row);
  // No time has passed since the last yes, so the answer itself does not restart the wait;
  // resetInterAdCondition does.
  EXPECT_TRUE(allowed()) << "a bonus game's first clear";
  clearRow(6);
  EXPECT_FALSE(allowed()) << "its second";

  secondsSinceLast(120);
  for (int row = 7; row <= main().pro->STAGE_MAX; ++row) clearRow(row);
  EXPECT_FALSE(allowed()) << "the finale's first clear";
  EXPECT_TRUE(allowed(GameScene, GameScene));
}

TEST_F(ShellTest, ShowsTheCommercialFaceBeforeAnInterstitial) {
  startInScene(SelectScene);
  for (const int row : {1, 2, 3}) clearRow(row);
  seconds(2);
  elapse(120'000);
  // A switch that is restarted during the wait waits in full again.
  scenes().toScene(SelectScene);
  frames(28);
  scenes().toScene(SelectScene);
  // Playback begins in frame 32 after the second request. Had the first 28 frames counted, it
  // would have begun in the fourth.
  frames(31);
  EXPECT_TRUE(isShown("_in._on"));
  EXPECT_FALSE(main().adManager->isPlayingInterstitial());
  frames(1);
  EXPECT_TRUE(main().adManager->isPlayingInterstitial());
}

TEST_F(ShellTest, SharesImagesByNameAndReportsAMissingItem) {
  start();
  auto& images = *main().bitmapDataMaster;
  // Fetched before row 13 is cleared, because the clear changes which image the same call returns.
  const auto beforeItsClear = images.getStageBmp(13);
  for (int row = 1; row <= 13; ++row) clearRow(row);
  const std::pair<runtime::ImagePtr, const char*> cases[] = {
      {beforeItsClear, "STAGE_BMP_MOTHER"},
      {images.getStageBmp(13), "STAGE_BMP_MOTHER_2"},
      {images.getStageBmp(2), "STAGE_BMP_MUSIC"},
      {images.getStageBmp(38), "UNIMPLEMENTED_BMP"},
      {images.getStageGreyBmp(8), "STAGE_GREY_BMP_SKETCH"},
      {images.getStageGreyBmp(6, true), "STAGE_GREY_BMP_CANDY_2"},
      {images.getTitleBmp(2), "TITLE_BMP_MUSIC"},
      {images.getBnsSelectedBmp(2), "SELECTED_BMP_2"},
      {images.getBnsUnselectedBmp(2), "UNSELECTED_BMP_2"},
      {images.getStickerBmp(3), "STICKER_BMP_MUSIC_2"},
      {images.getCutInStageNameBmp("MUSIC"), "CUTIN_STAGE_NAME_MUSIC"},
      {images.getCutInStageNoBmp(7), "CUTIN_STAGE_NO_7"},
      {images.getCutInBonusStageNoBmp(6), "CUTIN_STAGE_BONUS_NO_6"},
  };
  // Testing the image first keeps two null results from passing as equal.
  for (const auto& [image, name] : cases) EXPECT_TRUE(image && image == images.getOtherBmpTag(name)) << name;
  // An unknown stage name gives null, whereas an unknown item throws.
  EXPECT_EQ(images.getCutInStageNameBmp("NOWHERE"), nullptr);
  EXPECT_THROW(images.getItemBmp("ITEM_BMP_NOWHERE_1"), runtime::ArtError);
}

}  // namespace
