/*
 * Tests the title screen: a new player's way into the first stage, the popup over the start
 * button, the logo under an advertisement, and leaving a scene early. The tests start the game by
 * themselves, without a prepared save, since the title needs none of the states that enter()
 * writes.
 */
#include "menus/MenuTest.h"
#include "system/Ad/AdManager.h"

using TitleTest = MenuTest;

TEST_F(TitleTest, ANewPlayerFadesIntoTheFirstStageInSilence) {
  start();
  untilScene(SceneClass::TitleScene);
  EXPECT_TRUE(isShown("_tutorialTitleMC"));
  EXPECT_FALSE(isShown("_shMC"));
  EXPECT_EQ(track(), "");

  // The second tap falls into the fade that the first one began, and it must open no popup. After
  // 30 frames the title is still there, and one more second completes the change.
  run("tap _startHitAreaBtn; tap 500,1070; wait 30");
  EXPECT_EQ(find("LineAtPop"), nullptr);
  EXPECT_EQ(scene(), SceneClass::TitleScene);
  seconds(1);
  EXPECT_EQ(scene(), SceneClass::GameScene);
  EXPECT_EQ(main().pro->getStageSelectNo(), 1);
}

TEST_F(TitleTest, TheFriendPopupShieldsTheStartButton) {
  startInScene(SceneClass::TitleScene);
  EXPECT_EQ(track(), "BGM_MAIN");
  // The tap at 320,955 is aimed at the start button beneath the popup. The same button works once
  // the popup is closed.
  run("tap _lineAtBtn; wait 10; tap 320,955; tap _tuikaBtn");
  EXPECT_EQ(scene(), SceneClass::TitleScene);
  EXPECT_EQ(openedPages(), std::vector<std::string>{"https://maker.test/kv-friend?185-banner"});
  run("tap LineAtPop._closeBtn; tap _startHitAreaBtn");
  EXPECT_EQ(scene(), SceneClass::SelectScene);
}

TEST_F(TitleTest, TheLogoStandsStillUnderTheOwnAdvertisement) {
  machine.setOs(platform::Os::Android);
  startInScene(SceneClass::TitleScene);
  // Compares the logo's frame before and after three game frames.
  const auto logoMoves = [&] {
    const int before = clip("_titleMC._titleMC").currentFrame();
    frames(3);
    return clip("_titleMC._titleMC").currentFrame() != before;
  };
  // Without the advertisement the next check would prove nothing, so its presence is asserted
  // first.
  ASSERT_TRUE(main().adManager->isShownJishaZengamen());
  EXPECT_FALSE(logoMoves());
  waitFor("the advertisement's end", [&] { return !main().adManager->isShownJishaZengamen(); });
  EXPECT_TRUE(logoMoves());
}

TEST_F(TitleTest, AnySceneCanBeLeftBeforeItHasStarted) {
  startInScene(SceneClass::TitleScene);
  for (SceneClass skipped : {SceneClass::SelectScene, SceneClass::StickerScene, SceneClass::TitleScene}) {
    SceneController& scenes = *main().sceneController;
    scenes.toScene(skipped);
    // The current scene is null during the change. The wait ends as soon as the new one exists,
    // which is before it has started, and the assertion below confirms that moment.
    waitFor("the new scene", [&] { return scenes.currentScene() != nullptr; });
    ASSERT_FALSE(scenes.isStarted());
    scenes.toScene(SceneClass::TitleScene);
    untilScene(SceneClass::TitleScene);
  }
}
