/*
 * Drives the game's ad manager through the faked native SDK: the test sends the SDK's events and
 * moves the clock, then checks the native calls, the results handed to callbacks and the reports
 * sent. Several tests run a table of cases on one machine whose records keep growing, so they take
 * a count before each case and compare the growth. Limits are tested on both sides, a millisecond
 * or a frame apart where the timing is exact.
 */
#include "ads/AdTest.h"
#include "platform/fake/FakeServices.h"
#include "runtime/Box.h"
#include "system/BaseSharedObject.h"
#include "system/MainShori.h"
#include "system/MyFirebase.h"

namespace {

using enum VideoAdResult;
using Arguments = platform::FakeExtensions::Arguments;
using MediationTest = AdTest;

TEST_F(MediationTest, StartsTheSdkOnceIdsIdentifierAndConsentAreIn) {
  // The ids arrive 8 seconds late, so that consent and identifier are in before them.
  machine.http().reply("get_max.php", UNIT_IDS, 200, 8000);
  startAtTitle();
  ads().setup("", true);
  EXPECT_TRUE(calls("InitializeSdk").empty());
  // Consent is withdrawn before the ids arrive, and the next call gives consent but no identifier.
  // Each of the three conditions is thus missing once while the SDK must stay unstarted.
  ads().setup("", false);
  elapse(8000);
  ads().setup(std::nullopt, true);
  EXPECT_TRUE(calls("InitializeSdk").empty());

  // A start that fails for want of the extension is logged and must not count as done: the next
  // setup tries again, and the one after that adds no second call.
  machine.extensions().missing = {"jp.korvandell.Max"};
  ads().setup("", true);
  EXPECT_EQ(machine.log().count("SDK 初期化失敗"), 1);
  machine.extensions().missing = {};
  ads().setup("", true);
  ads().setup("", true);
  EXPECT_EQ(calls("InitializeSdk").size(), 1u);

  // The ad units are created on this event, not on the call that starts the SDK.
  status("didInitializeSdk");
  EXPECT_THAT(calls("InitInterstitialAd"), testing::ElementsAre(Arguments{"IS"}));
  EXPECT_THAT(calls("InitRewardedAd"), testing::ElementsAre(Arguments{"RV"}));
  EXPECT_THAT(calls("CreateBanner"), testing::ElementsAre(Arguments{"BN", "bottom_center"}));
  EXPECT_THAT(calls("HideMRec"), testing::ElementsAre(Arguments{"MR"}));
}

TEST_F(MediationTest, AsksAgainOnlyForAnUnreadableUnitIdReply) {
  // The id stands at the front, but the padding takes the reply over the size limit, so it counts
  // as unreadable.
  const std::string oversized = "max_re_and=RV&pad=" + std::string(platform::HTTP_REPLY_MAX, 'x');
  const struct {
    std::string reply;
    // A readable reply without an id for this system is final: no new request and no start. Text
    // that cannot be parsed, such as "<html>" or "%zz", is asked for again.
    bool askedAgain, started;
  } cases[] = {{"", false, false},      {"&chd=0", false, false},        {"max_re_ios=RV&max_in_and=", false, false},
               {"<html>", true, false}, {"max_re_and=%zz", true, false}, {"&max_re_and=RV\n", false, true},
               {oversized, true, false}};
  for (const auto& [reply, askedAgain, started] : cases) {
    SCOPED_TRACE(reply.substr(0, 20));
    const size_t asked = machine.http().sent("get_max.php").size(), starts = calls("InitializeSdk").size();
    machine.http().reply("get_max.php", reply);
    startAtTitle();
    ads().setup("", true);
    elapse(6000);
    // The start itself makes one request, so a repeat shows as more than asked + 1.
    EXPECT_EQ(machine.http().sent("get_max.php").size() > asked + 1, askedAgain);
    EXPECT_EQ(calls("InitializeSdk").size() > starts, started);
  }
  // An event without a unit must not be taken for that of an absent unit.
  status("didInitializeSdk");
  holdVideos(true);
  requestReward();
  status("didHide", "");
  // Twice as long as a hidden video waits for its reward, so a wrongly accepted event would have
  // given a result by now.
  elapse(2000);
  EXPECT_TRUE(results.empty());
}

TEST_F(MediationTest, DecidesTheReward) {
  struct Step {
    // The wait before the event, counted from the previous step.
    long long afterMs;
    const char* code;
  };
  // A video counts as watched if it was rewarded, tapped or ran for 15,000 ms; 14,999 ms is too
  // short. After didHide a reward is still taken for one second: at 999 ms it counts, at 1001 ms
  // it is too late.
  const struct {
    const char* name;
    std::vector<Step> steps;
    VideoAdResult result;
  } cases[] = {
      {"rewarded", {{100, "didRewardUser"}, {0, "didHide"}}, FINISHED},
      {"closed early", {{14'999, "didHide"}}, CANCELED},
      {"ran long enough", {{15'000, "didHide"}}, FINISHED},
      {"rewarded during the wait", {{0, "didHide"}, {999, "didRewardUser"}}, FINISHED},
      {"rewarded too late", {{0, "didHide"}, {1001, "didRewardUser"}}, CANCELED},
      {"never displayed", {{0, "didFailToDisplay"}}, FAILED},
      {"tapped", {{0, "didClick"}, {0, "didHide"}}, FINISHED},
      {"broke off late", {{15'000, "didFailToDisplay"}}, FINISHED},
  };
  startSdk();
  holdVideos(true);
  int watched = 0;
  for (const auto& [name, steps, result] : cases) {
    SCOPED_TRACE(name);
    results.clear();
    requestReward();
    EXPECT_EQ(main().chudanFlg, 1);
    for (const auto& [afterMs, code] : steps) {
      elapse(afterMs);
      status(code, "RV");
    }
    // Lets the second of grace after didHide run out, since a video without a reward is not
    // answered before that.
    elapse(1000);
    // Comparing the whole list also catches a second answer to the same request.
    EXPECT_EQ(results, Results{result});
    EXPECT_EQ(main().chudanFlg, 0);
    // The comparison adds 1 for a finished video and 0 otherwise; the view counter runs on through
    // all the cases.
    watched += result == FINISHED;
    EXPECT_EQ(ads().getRewardedAdViewsCount(), watched);
  }
}

TEST_F(MediationTest, CountsAndReportsOnlyVideosThatWereShown) {
  machine.http().reply("send_event", "ok");
  startSdk();
  // No video is ready yet, so this request fails without an SDK event.
  ads().playInterstitial("Unready", record());
  holdVideos(true);
  elapse(20'000);
  ads().playInterstitial("Broken", record());
  status("didFailToDisplay", "IS");
  ads().playInterstitial("SceneChange", record());
  status("didHide", "IS");
  requestReward();
  status("didRewardUser", "RV");
  status("didHide", "RV");
  // Events are queued, so they need time to go out before the requests are counted.
  seconds(10);

  EXPECT_EQ(results, (Results{FAILED, FAILED, FINISHED, FINISHED}));
  EXPECT_EQ(ads().getInterstitialViewsCount(), 1);
  // "IS-" fits an interstitial event of any name, so a count of one rules out reports for
  // "Unready" and "Broken".
  EXPECT_EQ(machine.http().sent("IS-").size(), 1u);
  EXPECT_EQ(machine.http().sent("IS-SceneChange").size(), 1u);
  EXPECT_EQ(machine.http().sent("RV-Continue").size(), 1u);
}

TEST_F(MediationTest, BacksOffAfterFailedLoadsAndWaitsOutAPause) {
  startSdk();
  const auto failAndExpectRetryAfter = [&](long long ms) {
    const size_t before = calls("LoadInterstitialAd").size();
    status("didFailToLoad", "IS");
    // Stops one millisecond short of the retry, so that the next step proves the exact moment.
    elapse(ms - 1);
    EXPECT_FALSE(ads().isReadyInterstitial());
    EXPECT_EQ(calls("LoadInterstitialAd").size(), before) << ms;
    elapse(1);
    EXPECT_EQ(calls("LoadInterstitialAd").size(), before + 1) << ms;
  };
  failAndExpectRetryAfter(2000);

  // One pause during the wait, and one during the load; only the first failure counts.
  for (const bool pausedFirst : {false, true}) {
    const size_t before = calls("LoadInterstitialAd").size();
    if (pausedFirst) app().deactivate();
    status("didFailToLoad", "IS");
    app().deactivate();
    // Longer than the longest wait of 16 seconds, yet nothing may load while the game is inactive;
    // activation then loads at once.
    elapse(60'000);
    EXPECT_EQ(calls("LoadInterstitialAd").size(), before);
    app().activate();
    EXPECT_EQ(calls("LoadInterstitialAd").size(), before + 1);
  }
  // The waits double from 2 seconds up to 16. The first failure in the loop used the 4-second step
  // and the one during the pause did not count, so 8 seconds come next. A successful load starts
  // again at 2.
  for (const long long ms : {8000, 16'000, 16'000}) failAndExpectRetryAfter(ms);
  status("didLoad", "IS");
  failAndExpectRetryAfter(2000);
}

TEST_F(MediationTest, WaitsForARewardedVideoBehindTheOverlay) {
  startSdk();
  requestReward();
  tap("BaseVideoLoading.cancelButton");
  EXPECT_EQ(results, Results{CANCELED});

  requestReward();
  // The overlay's limit lies between 29 and 31 seconds.
  seconds(29);
  EXPECT_TRUE(isShown("BaseVideoLoading"));
  seconds(2);
  EXPECT_EQ(results, (Results{CANCELED, TIMEOUT}));

  requestReward();
  seconds(5);
  // The video becomes ready during the wait, and the next frame has to start it and remove the
  // overlay.
  holdVideos(true);
  frames(1);
  EXPECT_FALSE(isShown("BaseVideoLoading"));
  EXPECT_EQ(calls("ShowRewardedAd").size(), 1u);
  // Well past the overlay's limit: once the video has started, the time-out must no longer answer.
  elapse(60'000);
  EXPECT_EQ(results.size(), 2u);
}

TEST_F(MediationTest, ARebootEndsTheWaitUnanswered) {
  startSdk();
  requestReward();
  app().deactivate();
  // The phone was asleep: the date moves on, and timers do not.
  main().so->data.set("System.LastLaunch", machine.clock().epochMs() / 1000 - Main::rebootMinutes * 60);
  app().activate();
  holdVideos(true);
  // With videos now ready and the limit of about 30 seconds passed, a surviving wait would either
  // play a video or answer with TIMEOUT.
  seconds(40);
  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(isShown("BaseVideoLoading"));
  EXPECT_TRUE(calls("ShowRewardedAd").empty());
}

TEST_F(MediationTest, ShowsAViewThatLoadsLateOnlyIfItIsWanted) {
  startSdk();
  ads().showFooter();
  status("didLoad", "BN");
  status("didLoad", "MR");
  // One call comes from showFooter() and one from the late load. The rectangle was never asked
  // for, so its load makes it ready without showing it.
  EXPECT_EQ(calls("ShowBanner").size(), 2u);
  EXPECT_TRUE(calls("ShowMRec").empty());
  EXPECT_TRUE(ads().isReadyRectan());
  status("didFailToLoad", "MR");
  EXPECT_FALSE(ads().isReadyRectan());
}

TEST_F(MediationTest, PassesRevenueOfAnyUnitToTheAnalyticsSdk) {
  const platform::FakeServices phone;
  machine.services = phone;
  startSdk();
  main().mainShori->firebase->initialize();
  // status() puts "AdUnitID:" in front, so the text names a unit that is none of the game's own,
  // and its revenue must still be reported.
  status("didPayRevenue", "other,AdFormat:BANNER,Revenue:0.25");
  ASSERT_EQ(phone.analytics->events.size(), 1u);
  EXPECT_EQ(std::get<double>(phone.analytics->events[0].second["value"]), 0.25);
}

TEST_F(MediationTest, ReadsTheStoreReviewSwitchOnIos) {
  machine.setOs(platform::Os::Ios);
  machine.manifest.versionNumber = "1.2";
  const std::pair<const char*, bool> cases[] = {
      {"sinsei_v_no=1.2", true}, {"sinsei_v_no=1.3", false}, {"sinsei_v_no=1.2\n", false}, {"maintenance", true}};
  for (const auto& [reply, underReview] : cases) {
    SCOPED_TRACE(reply);
    const size_t banners = calls("CreateBanner").size(), loads = calls("LoadInterstitialAd").size();
    const size_t rewardLoads = calls("LoadRewardedAd").size();
    machine.http().reply("get_shinsei.php?app_id=185", reply);
    startSdk();
    EXPECT_EQ(ads().isSinsaMode(), underReview);
    // Both sides are booleans: the banner count must stand still exactly when the mode is on.
    // Rewarded videos load in either mode.
    EXPECT_EQ(calls("CreateBanner").size() == banners, underReview);
    EXPECT_EQ(calls("LoadInterstitialAd").size() == loads, underReview);
    EXPECT_EQ(calls("LoadRewardedAd").size(), rewardLoads + 1);
    EXPECT_EQ(ads().showInterAdMC(), !underReview);
  }
}

TEST_F(MediationTest, PlacesTheRectangleInScreenPixels) {
  const struct {
    platform::Os os;
    platform::PixelSize screen, window;
    // For 320,500 on 960 x 1800 the scale is 960 / 640 = 1.5 and the margin above the stage (1800
    // - 1680) / 2 = 60, giving 480 and 750 + 60 = 810. In the last row the window's height of 861
    // sets the margin, not the screen's.
    runtime::Point centre;
    int x, y;
  } cases[] = {{platform::Os::Ios, {960, 1800}, {960, 1800}, {320, 500}, 480, 810},
               {platform::Os::Android, {480, 901}, {480, 901}, {321, 501}, 240, 405},
               {platform::Os::Android, {480, 901}, {480, 861}, {321, 501}, 240, 385}};
  for (const auto& [os, screen, window, centre, x, y] : cases) {
    machine.setOs(os);
    machine.device.screen = screen;
    machine.device.window = window;
    startSdk();
    runtime::Box placeholder({0, 0, 600, 500}, {});
    // The position is the top left corner, half of 600 x 500 away from the centre.
    placeholder.setPosition(centre.x - 300, centre.y - 250);
    ads().showRectan(&placeholder);
    // 0.9375 is the placeholder's width over the stage's, 600 / 640, and so does not depend on the
    // screen.
    EXPECT_EQ(calls("UpdateMRecPosition").back(), (Arguments{"MR", 0.9375, x, y}));
  }
}

}  // namespace
