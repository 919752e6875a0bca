/*
 * Drives the sticker album through its pages, the card viewer, sharing and the hints. Most tests
 * write a save with enter(), which lands in the album, then tap through it by clip names and check
 * the scene, the texts or the saved sticker state. The waits between taps give popups and page
 * slides time to finish, except where a test is about a tap that comes too early.
 */
#include "menus/MenuTest.h"
#include "platform/fake/FakeServices.h"

using AlbumTest = MenuTest;

namespace {

constexpr int OWNED = Tables::STICKER_STEP_KAIHO, NO_HINT = Tables::STICKER_STEP_MIKAIHO;

}  // namespace

TEST_F(AlbumTest, CountsAndCentresTheLastRow) {
  // Two owned out of 122 leave the 120 in the text below. With 16 stickers to a page, number 122
  // is the tenth on page 8: 122 - 7 * 16 = 10.
  enter(SceneClass::StickerScene, {.stickers = {{2, OWNED}, {122, OWNED}}});
  EXPECT_EQ(text("_perTxt"), "2");
  EXPECT_EQ(text("_nokoriTxt"), "残り 120枚");
  run("tap _footerMC._pageMC8; wait 15");
  EXPECT_FALSE(isShown("_footerMC._rightBtn"));
  EXPECT_EQ(text("_page8._stickerMC10._noTxt"), "No.122");
  // The last row holds just stickers 9 and 10. They stand under 2 and 3, the middle columns, and
  // not at the left edge.
  EXPECT_EQ(object("_page8._stickerMC9").x(), object("_page8._stickerMC2").x());
  EXPECT_EQ(object("_page8._stickerMC10").x(), object("_page8._stickerMC3").x());
  EXPECT_FALSE(isShown("_page8._stickerMC11"));
  tap("_backBtn");
  EXPECT_EQ(scene(), SceneClass::SelectScene);
}

TEST_F(AlbumTest, ThePagesFollowTheViewer) {
  enter(SceneClass::StickerScene, {.stickers = {{2, OWNED}, {40, OWNED}}});
  run("tap _page1._stickerMC2; wait 10");
  EXPECT_FALSE(isShown("_stickerPop._leftBtn"));
  // The right arrow jumps from 2 straight to 40, the next owned sticker. The tap at 58,76 falls
  // where the album's back button lies and must not reach it.
  run("tap _stickerPop._rightBtn; tap 58,76; wait 15");
  ASSERT_EQ(scene(), SceneClass::StickerScene) << "the back button lies under the viewer";
  EXPECT_EQ(text("_wakuCenterMC._noTxt"), "No.040");
  EXPECT_FALSE(isShown("_stickerPop._rightBtn"));
  run("tap 320,480; wait 15");
  EXPECT_TRUE(isShown("_wakuCenterMC")) << "a tap on the card does not close it";
  run("tap 320,80; wait 15");
  EXPECT_FALSE(isShown("_wakuCenterMC"));
  // Sticker 40 is on page 3, as (40 - 1) / 16 + 1 = 3, so the album has turned the page behind the
  // viewer.
  EXPECT_TRUE(isShown("_page3"));
}

TEST_F(AlbumTest, SharesTheCardAndThreeLines) {
  platform::FakeServices services;
  // The share sheet is replaced before the game starts, and the test keeps its own handle to read
  // what was shared.
  machine.services = services;
  enter(SceneClass::StickerScene, {.stickers = {{2, OWNED}}});
  run("tap _page1._stickerMC2; wait 10; tap _stickerPop._shareBtn; wait 10; tap _sharePop._shareBtn");
  const auto& shared = services.shareSheet->shared;
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0].text,
            "No.002 - " + main()._tables->getStickerName(2) + "\nアプリ→http://maker.test/kv-tamrick\n#タムリック");
  EXPECT_FALSE(shared[0].png.empty());
}

TEST_F(AlbumTest, AHintLeadsOnlyIntoAnOpenStage) {
  // Row 5 is locked, while row 3 is open without being named. Sticker 11 belongs to the first and
  // sticker 5 to the second, so the same button is tried in both states.
  enter(SceneClass::StickerScene, {.states = {{5, Tables::STEP_MIKAIHO}}});
  run("tap _page1._stickerMC11; wait 10");
  EXPECT_EQ(text("_stageTxt"), "< 第5話 >");
  EXPECT_FALSE(clip("_gotoStickerBtn").tapsEnabled());
  run("tap _stickerHintPop._closeBtn; tap _page1._stickerMC5; wait 10; tap _gotoStickerBtn");
  EXPECT_EQ(scene(), SceneClass::GameScene);
  EXPECT_EQ(main().pro->getStageSelectNo(), 3);
}

TEST_F(AlbumTest, TheWayIntoAStageWithItsOwnMusicFadesTheMusic) {
  constexpr int DARUMA_ROW = 23;
  enterSelect({.states = {{DARUMA_ROW, Tables::STEP_NEW}}});
  // Finds the first sticker of the row, so the test does not depend on its number. The loop ends
  // only if the table has a sticker for that row.
  int no = 1;
  while (main()._tables->getStickerStageNo(no) != DARUMA_ROW) ++no;
  // Numbers count from 1, hence the shift by one: sticker 16 is cell 16 of page 1, and sticker 17
  // is cell 1 of page 2.
  const std::string page = std::to_string((no - 1) / 16 + 1), cell = std::to_string((no - 1) % 16 + 1);
  tap("_stickerBtn");
  untilScene(SceneClass::StickerScene);
  tap("_footerMC._pageMC" + page);
  run("tap _page" + page + "._stickerMC" + cell + "; wait 10; tap _gotoStickerBtn");
  // The music is still playing right after the tap and is gone half a second later, so it fades
  // and is not cut.
  EXPECT_EQ(track(), "BGM_MAIN");
  seconds(0.5);
  EXPECT_EQ(track(), "");
}

TEST_F(AlbumTest, ATapWhileTheHintClosesIsForgotten) {
  enter(SceneClass::StickerScene, {.states = {{5, Tables::STEP_MIKAIHO}}});
  run("tap _page1._stickerMC5; wait 10");
  // An ordinary tap could let the popup finish closing. The assertion below proves that it is
  // still moving when the next tap lands.
  tapWithinOneFrame("_stickerHintPop._closeBtn");
  ASSERT_TRUE(clip("_stickerHintPop").isPlaying());
  tapWithinOneFrame("_gotoStickerBtn");
  // This second hint belongs to the locked row 5. If the early tap had been kept, the game would
  // have left the album by now.
  run("tap _page1._stickerMC11; wait 20");
  EXPECT_EQ(scene(), SceneClass::StickerScene);
}

TEST_F(AlbumTest, AVideoUnlocksAHint) {
  machine.settings.domain.clear();  // With a host, the simulated ads wait for its answer.
  enter(SceneClass::StickerScene, {.stickers = {{2, NO_HINT}}});
  run("tap _page1._stickerMC2; wait 10");
  EXPECT_FALSE(isShown("_hintTxt"));
  // The first video is cancelled and must leave the button in place for the second, which is
  // watched to its reward.
  run("tap _hintBtn; wait 10; tap _adBtn; tap videoCancel; wait 24; tap _adBtn; tap videoReward; wait 48");
  EXPECT_TRUE(isShown("_hintTxt"));
  EXPECT_FALSE(isShown("_adBtn"));
  // After a restart the state can come only from the save.
  restart();
  untilScene(SceneClass::TitleScene);
  EXPECT_EQ(main().pro->getStickerStat(2), Tables::STICKER_STEP_HINT_KAIHO);
}

TEST_F(AlbumTest, WithoutAVideoTheHintStaysLocked) {
  machine.setOs(platform::Os::Android);
  enter(SceneClass::StickerScene, {.stickers = {{2, NO_HINT}}});
  run("tap _page1._stickerMC2; wait 10; tap _hintBtn; wait 10; tap _adBtn");
  // The popup about the missing video comes after a wait, and 31 seconds are enough for it.
  seconds(31);
  run("tap NoAdPop._closeBtn; wait 15");
  EXPECT_TRUE(isShown("_hintBtn"));
  EXPECT_EQ(main().pro->getStickerStat(2), NO_HINT);
}

TEST_F(AlbumTest, TheFirstDotRestsUntilThePageChanges) {
  enter(SceneClass::StickerScene, {.stickers = {{2, OWNED}}});
  auto dot = [&](int page) -> runtime::Clip& {
    return dynamic_cast<runtime::Clip&>(*find("_footerMC._pageMC" + std::to_string(page)));
  };
  run("wait 24");
  EXPECT_EQ(dot(1).currentLabel(), "ANIM_END");
  EXPECT_FALSE(dot(1).isPlaying());
  EXPECT_TRUE(isShown("_pageMC1._suziMC"));
  // Leaving page 1 and coming back must start its dot again, while the dot of page 2 goes to its
  // end label and loses its number.
  run("tap _footerMC._rightBtn; wait 24; tap _footerMC._leftBtn; wait 3");
  EXPECT_TRUE(dot(1).isPlaying());
  EXPECT_EQ(dot(2).currentLabel(), "ANIM_END");
  EXPECT_FALSE(isShown("_pageMC2._suziMC"));
}
