/*
 * Opens the game's popups over a probe stage and checks what they show, what they cover and what
 * they tell the stage. Videos are ended by the steps videoReward, videoCancel and videoFailed, and
 * just the first of these may earn anything. Several tests depend on timing: flick() presses
 * within one frame, and the waits let a popup finish opening or closing before the next look.
 */
#include <gmock/gmock.h>

#include "Main.h"
#include "Tables.h"
#include "game/ProbeTest.h"
#include "lib/Pro.h"
#include "platform/fake/FakeServices.h"
#include "runtime/Bitmap.h"
#include "system/BaseSharedObject.h"

using testing::ElementsAre;
using testing::IsEmpty;

class PopupTest : public ProbeTest {
 protected:
  std::string uniqueEvents() { return main().so->data.get("System.SentUniqueEvents").toText(); }
  /// Within one frame, and whatever moves.
  void flick(const std::string& name) {
    // The point is taken once, before the press, so a button that moves or shrinks is still
    // released at the same place. The two steps of 5 ms fit well within a frame of about 42 ms.
    const runtime::Point point = find(name)->stageBounds().centre();
    press(point);
    elapse(5);
    release(point);
    elapse(5);
  }
  /// Through a second of the upper dialog's being open, nothing of the lower one shows around it.
  void expectHidden(const runtime::DisplayObject& below, const runtime::DisplayObject& above) {
    for (int frame = 0; frame < 24; ++frame, frames(1)) {
      const runtime::Rect under = below.stageBounds(), over = above.stageBounds();
      // Joining the lower rectangle to the upper one leaves the upper unchanged just when the
      // lower lies wholly inside it.
      EXPECT_TRUE(over.united(under) == over) << below.name() << " at " << under.x << "," << under.y << " "
                                              << under.width << "x" << under.height << " shows on frame " << frame;
    }
  }
  /// A notice that opens above the popup that owns it hides that popup's dialog.
  void expectNoticeHidesItsOwner(const std::string& notice) {
    const runtime::DisplayObject& dialog = *find(notice + "._dialogMC");
    // The dialog's parent is the notice, and the notice's parent is the popup that owns it.
    expectHidden(dynamic_cast<runtime::Clip&>(*dialog.parent()->parent()).clip("_dialogMC"), dialog);
  }
};

TEST_F(PopupTest, HintsOpenInOrderAndOnlyForAFinishedVideo) {
  startProbe("JUMP");
  // After a cancelled video the offer stays open for another try, while a failed one brings up a
  // notice first. Neither may open the hint, show the next one or send an event.
  run("tap _menuBtn; tap _hintBtn; tap _hint1Btn; tap KaihoPop._adBtn; tap videoCancel; wait 24");
  EXPECT_TRUE(isShown("KaihoPop._adBtn"));
  run("tap KaihoPop._adBtn; tap videoFailed; tap NoAdPop._closeBtn; wait 24");
  EXPECT_EQ(textOf("_hint1Btn._hintTxt"), "");
  EXPECT_FALSE(isShown("_hint2Btn"));
  EXPECT_EQ(uniqueEvents(), "");

  run("tap _hint1Btn; tap KaihoPop._adBtn; tap videoReward; wait 24");
  EXPECT_EQ(textOf("_hint1Btn._hintTxt"), main()._tables->getHintContent(4, 1));
  // The event holds the stage's number in three digits and then the hint's, so hint 1 of stage 4
  // gives "hint-004-001".
  EXPECT_EQ(uniqueEvents(), "hint-004-001");
  EXPECT_TRUE(isShown("_hint2Btn"));
  EXPECT_FALSE(isShown("_hint3Btn"));
  // Tapping the place of a hint that is already open must not offer the video again.
  const runtime::Point box = find("_hint1Btn")->stageBounds().centre();
  tap(std::to_string(box.x) + "," + std::to_string(box.y));
  EXPECT_FALSE(isShown("KaihoPop._adBtn"));
}

TEST_F(PopupTest, ATapWhileAPopupClosesIsForgotten) {
  startProbe("KASA");
  run("tap _menuBtn; tap _hintBtn; wait 12");
  flick("HintPop._closeBtn");
  // Two frames on, the popup is still closing, so the next flick meets a button on its way out.
  // Were that tap kept, the video's offer would turn up when the hints are opened again.
  frames(2);
  flick("_hint1Btn");
  run("tap _hintBtn; wait 24");
  EXPECT_TRUE(isShown("_hint1Btn"));
  EXPECT_FALSE(isShown("KaihoPop._adBtn"));
}

TEST_F(PopupTest, ADialogOpenedAboveAnotherHidesItWhole) {
  startProbe("JUMP");
  run("tap _menuBtn; tap _hintBtn; wait 12");
  expectHidden(*find("MenuPop._dialogMC"), *find("HintPop._dialogMC"));
  run("tap _hint1Btn; wait 12");
  expectNoticeHidesItsOwner("KaihoPop");
  run("tap KaihoPop._adBtn; tap videoFailed; wait 12");
  expectNoticeHidesItsOwner("NoAdPop");
}

TEST_F(PopupTest, TheNoVideoNoticeHidesTheContinueOffer) {
  startProbe("SUPER");
  probe().bonusContinueFlg = 1;
  // The offer opens by the probe's flag and not by a tap, so its dialog is checked apart from
  // those of the menu.
  run("tap _adBtn; tap videoFailed; wait 12");
  expectNoticeHidesItsOwner("NoAdPop");
}

TEST_F(PopupTest, TheContinueIsEarnedByAVideoOrDeclined) {
  startProbe("SUPER");
  probe().bonusContinueFlg = 1;
  frames(12);
  EXPECT_EQ(frameOf("_dialogMC"), 2);
  // Neither a cancelled nor a failed video settles the offer, so the stage must not have heard
  // anything yet.
  run("tap _adBtn; tap videoCancel; tap _adBtn; tap videoFailed; tap NoAdPop._closeBtn; wait 24");
  EXPECT_THAT(probe().heard, IsEmpty());
  run("tap _adBtn; tap videoReward; wait 24");
  // Raising the flag again brings a second offer, this time declined: the stage hears 1 for earned
  // and 0 for declined.
  probe().bonusContinueFlg = 1;
  run("tap ContinuePop._closeBtn; wait 24");
  EXPECT_THAT(probe().heard, ElementsAre("continue 1", "continue 0"));
}

TEST_F(PopupTest, TheMenuYieldsToAContinueOfferOfTheSameFrame) {
  startProbe("CANDY");
  // The flick takes 10 ms, so the tap on the menu and the flag are both waiting when the next
  // frame comes. The offer has to win, and the menu must still open afterwards.
  flick("_menuBtn");
  probe().bonusContinueFlg = 1;
  run("tap ContinuePop._closeBtn; wait 24");
  EXPECT_THAT(probe().heard, ElementsAre("continue 0"));
  run("tap _menuBtn; tap _stageBtn");
  untilScene(SceneClass::SelectScene);
}

TEST_F(PopupTest, TheCameraShowsTheTileInViewAndTellsTheStage) {
  // Set before the start, as the link in the shared text is built from this host.
  machine.settings.domain = "maker.test";
  startProbe("IDO");
  run("tap _cameraBtn; wait 12");
  EXPECT_EQ(textOf("shareTxt"), "第12話 - 移動教室にご注意\nアプリ→https://maker.test/kv-tamrick\n#タムリック");
  // Casting to a reference throws if the holder has another type, so a wrong tree fails the test
  // at once.
  const auto& holder = dynamic_cast<runtime::Clip&>(*find("_photoMC"));
  const runtime::Pixels photo = dynamic_cast<runtime::Bitmap&>(holder.childAt(0)).image()->render();
  EXPECT_EQ(photo.height(), 1120);
  // The second tile's green, where the header lies on the screen.
  EXPECT_EQ(photo.argb(200, 50), 0xff6cbf5f);
  run("tap CameraPop._closeBtn; wait 12");
  EXPECT_THAT(probe().heard, ElementsAre("photo shown", "photo 2"));
}

TEST_F(PopupTest, TheMenuSharesASnapshotWithoutALinkWhereNoHostIsSet) {
  // The fake share sheet keeps what it is given, so that the text and the picture can be read
  // back.
  const platform::FakeServices services;
  machine.services = services;
  startProbe("HOSHI");
  // Without a host there is no camera button, and the text below goes from the title straight to
  // the tag.
  EXPECT_FALSE(isShown("_cameraBtn"));
  run("tap _menuBtn; tap MenuPop._shareBtn; tap StageSharePop._shareBtn; wait 12");
  ASSERT_EQ(services.shareSheet->shared.size(), 1u);
  EXPECT_EQ(services.shareSheet->shared[0].text, "ボーナス★ステージ - 星がほしーな\n#タムリック");
  EXPECT_FALSE(services.shareSheet->shared[0].png.empty());
}
