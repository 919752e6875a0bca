/*
 * Plays stages with a probe standing in for the stage and checks what the game scene does around
 * it. A test starts a stage, sets a flag on the probe or taps a button, lets frames pass so that
 * the scene can act, then looks at the screen and at what the probe has heard. Checking without
 * those frames in between would see the old state. The StageMusicTest table at the end needs no
 * scene, as it calls a plain function.
 */
#include <gmock/gmock.h>

#include "Main.h"
#include "game/ProbeTest.h"
#include "game/StageMusic.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "system/SceneController.h"

using runtime::Point;
using testing::ElementsAre;

class GameSceneTest : public ProbeTest {
 protected:
  // Gives the names of the shown buttons in a fixed order, parted by blanks, as in "right start",
  // and an empty string when none is shown.
  std::string arrows() {
    std::string shown;
    for (const std::string name : {"left", "right", "up", "down", "start"}) {
      if (isShown("_" + name + "Btn")) shown += (shown.empty() ? "" : " ") + name;
    }
    return shown;
  }
  void settle() {
    waitFor("the slide", [&] { return !scene().isSliding(); });
  }
};

TEST_F(GameSceneTest, TheCutInHoldsTheStageAndARetrySkipsIt) {
  standInFor("MAO");
  startInStage("MAO");
  // One loop and clock frame 1 mean that the stage was set up and then held while the cut-in
  // plays.
  EXPECT_EQ(probe().loops, 1);
  EXPECT_EQ(frameOf("_clockMC"), 1);
  EXPECT_EQ(textOf("_wasuTxt"), "第２７話");
  EXPECT_EQ(main().soundMaster->sm.currentTrack(), "BGM_MAO");

  run("tap _menuBtn; tap _retryBtn");
  untilScene(SceneClass::GameScene);
  EXPECT_FALSE(scene().isCutInPlaying());
  // The flag must be down again by now, or a later start could pass for a retry.
  EXPECT_EQ(main().pro->getRetryFlg(), 0);
  EXPECT_EQ(main().soundMaster->sm.currentTrack(), "BGM_MAO");
}

TEST_F(GameSceneTest, AStageHeldByTheMenuStaysHeldAcrossATripToTheBackground) {
  machine.setOs(platform::Os::Android);
  startProbe("KASA");
  tap("_menuBtn");
  const int held = frameOf("_clockMC");
  // Coming back from the background must not release what the menu holds.
  leaveFor(5000);
  frames(12);
  EXPECT_EQ(frameOf("_clockMC"), held);

  run("tap MenuPop._closeBtn; wait 12");
  leaveFor(5000);
  frames(2);
  const int clock = frameOf("_clockMC"), loops = probe().loops;
  frames(10);
  // Exactly 10 for 10 frames: a stage that was not resumed would fall short, and one resumed twice
  // would run ahead.
  EXPECT_EQ(frameOf("_clockMC"), clock + 10);
  EXPECT_EQ(probe().loops, loops + 10);
}

TEST_F(GameSceneTest, ArrowsAndTheStartButtonFollowTheTile) {
  startProbe("RUN");
  EXPECT_EQ(arrows(), "right start");
  // Tiles lie 640 apart, so tile 2 is at -640 and tile 3 at -1280.
  EXPECT_EQ(probe().position(), (Point{-640, 0}));

  tap("_rightBtn");
  // The arrows go away while the tiles slide, but the start button stays.
  EXPECT_EQ(arrows(), "start");
  settle();
  EXPECT_EQ(arrows(), "left start");
  EXPECT_EQ(probe().position(), (Point{-1280, 0}));
  // Tile 3 has no right arrow, and a scroll that way asked for by the stage is ignored as well.
  probe().moveTileCheckFlg = STAGE_BASE::SCROLL_RIGHT;
  frames(2);
  EXPECT_FALSE(scene().isSliding());

  probe().moveTileCheckFlg = STAGE_BASE::SCROLL_LEFT;
  // The stage hears of a tile on arrival, not on departure: after 13 frames there is still no word
  // of tile 2, and the next frame brings it.
  frames(13);
  EXPECT_THAT(probe().heard, ElementsAre("tile 3"));
  frames(1);
  EXPECT_THAT(probe().heard, ElementsAre("tile 3", "tile 2"));

  // A refused start leaves the buttons as they were. Once a start is accepted they are gone, and
  // even SHOW_ARROWS does not bring them back.
  probe().accepts = false;
  tap("_startBtn");
  EXPECT_EQ(arrows(), "right start");
  probe().accepts = true;
  tap("_startBtn");
  probe().moveBtnCheckFlg = STAGE_BASE::SHOW_ARROWS;
  frames(2);
  EXPECT_EQ(arrows(), "");
}

TEST_F(GameSceneTest, StackedTilesScrollVertically) {
  startProbe("JUMP");
  // Stacked tiles lie 1420 apart, so the lower one is at y -1420 and the upper at 0.
  EXPECT_EQ(probe().position(), (Point{0, -1420}));
  EXPECT_TRUE(world().visibleArea().contains(find("_startBtn")->stageBounds().centre()));
  probe().moveBtnCheckFlg = STAGE_BASE::HIDE_ARROWS_AND_START;
  frames(1);
  EXPECT_EQ(arrows(), "");
  probe().moveBtnCheckFlg = STAGE_BASE::SHOW_ARROWS;
  tap("_upBtn");
  settle();
  EXPECT_EQ(probe().position(), Point{});
  EXPECT_EQ(arrows(), "down start");
}

TEST_F(GameSceneTest, APressLeavesOneRippleWhichIsReused) {
  startProbe("KASA");
  const auto& layer = dynamic_cast<runtime::Clip&>(*find("_tapAreaMC"));
  press({100, 500});
  for (const double x : {150, 200, 250}) {
    move({x, 500});
    frames(2);
  }
  release({250, 500});
  seconds(1.5);
  ASSERT_EQ(layer.numChildren(), 1);
  // The ripple lies where the first move went. The moves to 200 and 250 neither shifted it nor
  // added another.
  EXPECT_EQ(layer.childAt(0).position(), (Point{150, 500}));
  EXPECT_FALSE(layer.childAt(0).visible());

  tap("400,600");
  // Still one child, now visible again: the hidden ripple was taken up instead of a new one being
  // added.
  EXPECT_EQ(layer.numChildren(), 1);
  EXPECT_TRUE(layer.childAt(0).visible());
}

TEST_F(GameSceneTest, TheSoundSwitchIsSaved) {
  startProbe("KASA");
  tap("_soundBtn");
  // Starting the stage anew has to bring the switch back as the tap left it.
  startInStage("KASA");
  EXPECT_EQ(main().soundNg(), 1);
  EXPECT_EQ(frameOf("_soundBtn"), 2);
}

TEST_F(GameSceneTest, TheFinaleIsRecordedAndReturnsToStageSelect) {
  startProbe("LONG");
  probe().endTag = "CLEAR1";
  untilScene(SceneClass::SelectScene);
  // Going through a new start before asking shows that the record outlives the scene that made it.
  startInScene(SceneClass::TitleScene);
  EXPECT_TRUE(main().pro->isCleared(37));
}

TEST_F(GameSceneTest, ARowWithoutAStageOrASceneNeverStartedIsLeftCleanly) {
  // With its class gone, row 1 names a stage that cannot be made, and the game scene has to fall
  // back to stage select.
  runtime::clipClasses().erase("STAGE_KOKUBAN1");
  startInScene(SceneClass::TitleScene);
  main().pro->setStageSelectNo(1);
  SceneController& scenes = *main().sceneController;
  scenes.toScene(SceneClass::GameScene);
  untilScene(SceneClass::SelectScene);

  scenes.toScene(SceneClass::GameScene);
  // Waits just until the scene is the current one, so that the trip to the background and the
  // change of scene both meet it before it has started.
  waitFor("the new scene", [&] { return dynamic_cast<GameScene*>(scenes.currentScene()) != nullptr; });
  leaveFor(1000);
  scenes.toScene(SceneClass::TitleScene);
  untilScene(SceneClass::TitleScene);
}

TEST(StageMusicTest, FadesOutOnlyWhereTheNextSceneWantsOtherMusic) {
  // Fields that a row leaves out keep their defaults. The stage's tag matters as well as the way
  // out: MAO fades unless it is retried, while CANDY fades when it is retried.
  const struct {
    StageMusic::Leaving way;
    bool fades;
  } cases[] = {
      {{.tag = "KASA", .timing = "menu"}, false},
      {{.tag = "KASA", .nextTag = "HOSHI"}, true},
      {{.tag = "DOG", .nextTag = "DARUMA"}, true},
      {{.tag = "MAO"}, true},
      {{.tag = "MAO", .retry = true}, false},
      {{.tag = "SNAKE", .retry = true}, true},
      {{.tag = "MUSIC", .nextTag = "KESHIGOMU", .bgmChanged = true}, true},
      {{.tag = "MUSIC", .bgmChanged = true}, false},
      {{.tag = "DOG", .retry = true, .bgmChanged = true}, true},
      {{.tag = "RUN", .timing = "menu", .bgmChanged = true}, false},
      {{.tag = "RUN", .timing = "result", .bgmChanged = true}, true},
      {{.tag = "CANDY"}, false},
      {{.tag = "CANDY", .retry = true}, true},
      {{.tag = "CANDY", .nextTag = "TOBIBAKO"}, true},
  };
  // The pointer difference is the row's index from 0, so "case 4" is the retry of MAO.
  for (const auto& each : cases) EXPECT_EQ(StageMusic::fadesOut(each.way), each.fades) << "case " << &each - cases;
}
