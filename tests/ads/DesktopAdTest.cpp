#include <gmock/gmock.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "support/GameTest.h"
#include "system/Ad/AdManager.h"

namespace {

constexpr runtime::Point MIDDLE{320, 440};

/// The desktop as it comes, with no host set.
class DesktopAdTest : public GameTest {
 protected:
  AdManager& ads() { return *main().adManager; }
  bool showsBanner() { return isShown("Max_320x50"); }
  void expectPlace(const std::string& name, const runtime::Rect& place) {
    // A failed ASSERT leaves just this helper: find() is not reached for a view that is not shown,
    // while the calling test goes on.
    ASSERT_TRUE(isShown(name)) << name;
    // A drawing's bounds are a unit wider than its ink.
    const runtime::Rect bounds = find(name)->stageBounds();
    EXPECT_NEAR(bounds.x, place.x, 1);
    EXPECT_NEAR(bounds.y, place.y, 1);
    EXPECT_NEAR(bounds.right(), place.right(), 1);
  }

  /// The screen's colour at each point, with the view shown and with it hidden.
  std::vector<std::pair<unsigned, unsigned>> withAndWithout(const std::string& view,
                                                            const std::vector<runtime::Point>& points) {
    // No frame is run between the two pictures, so animation cannot add to the difference that
    // hiding the view makes. The view is shown again before the colours are read, which leaves the
    // screen as it was for the caller.
    const runtime::Pixels with = picture();
    find(view)->hide();
    const runtime::Pixels without = picture();
    find(view)->show();
    std::vector<std::pair<unsigned, unsigned>> colours;
    for (const runtime::Point point : points) {
      const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
      // The mask drops the alpha byte, so colours compare as plain 0xRRGGBB.
      colours.emplace_back(with.argb(x, y) & 0xffffff, without.argb(x, y) & 0xffffff);
    }
    return colours;
  }
  /// Whether `shaded` is `beneath` under black at half opacity.
  static bool halfBlackOver(unsigned shaded, unsigned beneath) {
    for (int shift = 0; shift < 24; shift += 8) {
      const int dark = static_cast<int>((shaded >> shift) & 0xff), light = static_cast<int>((beneath >> shift) & 0xff);
      // Each channel may be off by 2 for rounding: over 0xdd (221) half is 110, so 108 to 112
      // pass.
      if (std::abs(dark - light / 2) > 2) return false;
    }
    return true;
  }

  void leaveStageWhenAnInterstitialIsDue() {
    startInStage("KOKUBAN1");
    for (int row = 2; row <= 4; ++row) {
      // Each row is taken through the states in order up to cleared, rather than set to cleared at
      // once.
      for (int state = Tables::STEP_KAIHO_TAIKI; state <= Tables::STEP_CLEAR; ++state)
        main().pro->changeStageStat(row, state);
    }
    elapse(120'000);
    run("tap _menuBtn; tap MenuPop._stageBtn");
  }
};

TEST_F(DesktopAdTest, AHintIsUnlockedOnlyByAVideoWatchedToItsEnd) {
  startInStage("KOKUBAN1");
  // A lambda, so that the flag is read afresh after each of the three attempts.
  const auto unlocked = [&] { return main().pro->getHintKaihoFlg(1, 1) != 0; };
  run("tap _menuBtn; tap MenuPop._hintBtn; tap _hint1Btn; tap _adBtn; tap videoCancel; wait 30");
  EXPECT_FALSE(unlocked());
  // After the cancelled video _adBtn can be tapped directly. The failed one brings up NoAdPop,
  // which has to be closed, and the next attempt starts from _hint1Btn again.
  run("tap _adBtn; tap videoFailed; tap NoAdPop._closeBtn");
  EXPECT_FALSE(unlocked());
  run("tap _hint1Btn; tap _adBtn; tap videoReward; wait 30");
  EXPECT_TRUE(unlocked());
  // The flag is 1 while a video is being asked for or played; left at 1 it would show that the
  // answer never reached the game.
  EXPECT_EQ(main().chudanFlg, 0);
  EXPECT_TRUE(showsBanner());
}

TEST_F(DesktopAdTest, AVideoPlaysAtASceneChange) {
  leaveStageWhenAnInterstitialIsDue();
  tap("videoClose");
  untilScene(SceneClass::SelectScene);
  EXPECT_EQ(ads().getInterstitialViewsCount(), 1);
  EXPECT_LT(ads().getLastInterSec(), 10);
  EXPECT_TRUE(showsBanner());
}

TEST_F(DesktopAdTest, TheStaticInterstitialStandsInForAFailedVideo) {
  leaveStageWhenAnInterstitialIsDue();
  // The failed video must not let the scene change go on by itself: the static ad comes up first,
  // and closing it leads to the select scene.
  run("tap videoFailed; wait 48");
  EXPECT_TRUE(ads().isShownInterAdMC());
  EXPECT_FALSE(showsBanner());
  tap("InterAdMC.closeButton");
  untilScene(SceneClass::SelectScene);
  EXPECT_TRUE(showsBanner());
}

TEST_F(DesktopAdTest, AMinuteWithoutInputBringsTheIdleInterstitial) {
  startInScene(SceneClass::SelectScene);
  seconds(50);
  // The pointer's move after 50 seconds restarts the idle count. The ad is then due on the last
  // frame of a full minute from here, not 10 seconds later.
  move(MIDDLE);
  frames(60 * FRAMES_PER_SECOND - 1);
  EXPECT_FALSE(ads().isShownInterAdMC());
  frames(1);
  ASSERT_TRUE(ads().isShownInterAdMC());
  EXPECT_TRUE(main().soundMaster->sm.isMutedFromSystem());

  // The banner stays away and the rectangle on its placeholder, also after a pause.
  leaveFor(1000);
  EXPECT_FALSE(showsBanner());
  // What a tap in the middle would hit, which proves that the rectangle lies on top and not merely
  // that it is shown.
  EXPECT_EQ(world().targetAt(MIDDLE), find("Max_300x250"));
  expectPlace("Max_300x250", find("InterAdMC.adDummy")->stageBounds());

  tap("InterAdMC.closeButton");
  EXPECT_FALSE(main().soundMaster->sm.isMutedFromSystem());
  EXPECT_FALSE(isShown("Max_300x250"));
  EXPECT_TRUE(showsBanner());
}

TEST_F(DesktopAdTest, TheDummyAdsAreHalfBlackAreasWithAPlainGreyBannerAndVideo) {
  startInScene(SceneClass::SelectScene);
  frames(24);
  // Layout 1 leaves the area's ends bare; the banner's texts lie in its middle.
  const auto banner = withAndWithout("Max_320x50", {{40, 1100}, {600, 1030}, {120, 1030}, {520, 1080}});
  for (int i : {0, 1}) EXPECT_TRUE(halfBlackOver(banner[i].first, banner[i].second)) << std::hex << banner[i].first;
  for (int i : {2, 3}) EXPECT_EQ(banner[i].first, 0xddddddu) << i;

  // A minute without input brings the idle interstitial, and with it the rectangle measured below.
  seconds(60);
  ASSERT_TRUE(isShown("Max_300x250"));
  const runtime::Rect mrec = find("Max_300x250")->stageBounds();
  std::vector<runtime::Point> corners;
  // Points a tenth of the size in from each edge stay clear of the border and of whatever stands
  // in the middle.
  for (const double fx : {0.1, 0.9}) {
    for (const double fy : {0.1, 0.9}) corners.push_back({mrec.x + fx * mrec.width, mrec.y + fy * mrec.height});
  }
  for (const auto& [shaded, beneath] : withAndWithout("Max_300x250", corners)) {
    EXPECT_TRUE(halfBlackOver(shaded, beneath)) << std::hex << shaded << " over " << beneath;
  }
}

TEST_F(DesktopAdTest, TheDummyVideoIsPlainGreyBesideItsTextsAndButtons) {
  leaveStageWhenAnInterstitialIsDue();
  waitFor("the video", [&] { return isShown("Max_VIDEO_AD"); });
  // One picture serves all four points, so they are judged on the same frame.
  const runtime::Pixels screen = picture();
  for (const runtime::Point point : {runtime::Point{320, 200}, {150, 500}, {320, 900}, {200, 1060}}) {
    EXPECT_EQ(screen.argb(static_cast<int>(point.x), static_cast<int>(point.y)) & 0xffffff, 0xddddddu)
        << point.x << "," << point.y;
  }
}

TEST_F(DesktopAdTest, TheBannerTakesTapsAndGoesThroughItsLayouts) {
  startInScene(SceneClass::SelectScene);
  // The last layout is the one the area starts with, so three taps go once round.
  for (const runtime::Rect layout : {runtime::Rect{96, 1050, 448, 70}, {0, 1020, 640, 100}, {96, 1020, 448, 70}}) {
    // This point lies inside all three layouts, whose heights span 1050 to 1120, 1020 to 1120 and
    // 1020 to 1090, so each tap meets the banner.
    tap("320,1070");
    seconds(16);
    expectPlace("Max_320x50.banner", layout);
  }
}

}  // namespace
