/*
 * Follows a launch through its questions to the player and the SDK starts that depend on the
 * answers. The tests play the phone: they emit consent events, answer the push and tracking
 * dialogs and then count native calls, requests and log lines. The usual order is consent refresh,
 * push permission, tracking permission, consent form, and then completion, which starts the SDKs.
 * The later tests cover what follows a push registration: uploading the FCM or APNs token, when to
 * repeat it, and keeping it out of the log.
 */
#include "services/PhoneTest.h"
#include "system/MyOptIn.h"
#include "system/MyUMP.h"
#include "system/SceneController.h"
#include "system/VqPushIOS.h"

using platform::AuthStatus;
using platform::Os;
using platform::Push;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

// 86,400,000 ms. The type is long long because 25 such days would no longer fit into an int.
constexpr long long DAY_MS = 24 * 3600 * 1000;

class OptInTest : public PhoneTest {
 protected:
  // Reads completions from the log, so it depends on that exact text being logged each time.
  int completions() { return machine.log().count("initAfterOptIn()"); }
  /// A launch with every choice made.
  void launchDecided() {
    // Set before start(), so that the launch finds both permissions already decided and has no
    // dialog to wait for.
    phone.push->decided = phone.tracking->decided = AuthStatus::Authorised;
    start();
    consentEvent("consent_info_update_success");
  }
  void launchWithToken(const std::string& token) {
    launchDecided();
    phone.push->onRegistration.emit(Push::Registration::Success, token);
    elapse(1);
  }
};

TEST_F(OptInTest, AFirstIosLaunchAsksInTurnAndThenStartsTheSdks) {
  machine.setOs(Os::Ios);
  machine.http().reply("get_max.php", "max_re_ios=RV");
  machine.http().reply("get_tenjin_stat.php?app_id=185&os=ios", "1");
  machine.extensions().answer("jp.korvandell.UMP.GetFormStatus", 1);
  consentStatus(1);
  startInScene(SceneClass::TitleScene);
  EXPECT_THAT(machine.extensions().calls("jp.korvandell.UMP.RequestConsentInfoUpdate"),
              ElementsAre(ElementsAre(platform::ExtensionValue(R"({"tagForUnderAgeOfConsent":false})"))));
  consentEvent("consent_info_update_success");
  EXPECT_EQ(phone.push->dialogs, 0);

  // The refresh is done, yet the push question waits for the select scene, hence the 0 dialogs
  // above and the 1 after a few frames here.
  main().sceneController->toScene(SceneClass::SelectScene);
  frames(9);
  EXPECT_EQ(phone.push->dialogs, 1);
  // The push answer arrives while the app is inactive. The tracking dialog that follows from it
  // must wait for activate().
  app().deactivate();
  phone.push->answer(AuthStatus::Authorised);
  EXPECT_EQ(phone.tracking->dialogs, 0) << "held during the pause";
  app().activate();
  EXPECT_EQ(phone.tracking->dialogs, 1);
  phone.tracking->answer(AuthStatus::Authorised);
  phone.tracking->onIdentifier.emit("secret-id");
  consentEvent("consent_form_load_success");
  EXPECT_EQ(nativeCalls("jp.korvandell.UMP.Show"), 1u);
  // Counts cannot be negative, so a sum of 0 means that none of the three has happened while the
  // form is still up.
  EXPECT_EQ(completions() + phone.analytics->starts + nativeCalls("KRVTenjinSetup"), 0u);

  // The new status and the permission for ads are put in place before the form closes, so that
  // they are there when the dismissal is handled.
  consentStatus(3);
  machine.extensions().answer("jp.korvandell.UMP.CanRequestAds", true);
  consentEvent("consent_form_dismissed");
  EXPECT_EQ(completions(), 1);
  EXPECT_EQ(phone.analytics->starts, 1);
  EXPECT_EQ(nativeCalls("jp.korvandell.Max.InitializeSdk"), 1u);
  EXPECT_EQ(nativeCalls("KRVTenjinConnect"), 1u);
  EXPECT_EQ(nativeCalls("KRVTenjinOptOut"), 0u);
  EXPECT_THAT(machine.extensions().calls("KRVTenjinUpdatePostbackConversionValue"),
              ElementsAre(platform::FakeExtensions::Arguments{0, "medium", false}));
  EXPECT_EQ(machine.log().count("secret-id"), 0);
}

TEST_F(OptInTest, RefusedTrackingSkipsTheFormAndOptsOut) {
  // The reply takes 5 seconds, so the opt-in completes while the Tenjin setup is still waiting for
  // it.
  machine.http().reply("get_tenjin_stat.php", "1", 200, 5000);
  phone.push->decided = AuthStatus::Denied;
  consentStatus(2);
  start();
  consentEvent("consent_info_update_success");
  // Asks directly, where the test above reaches the same questions by entering the select scene.
  services().optIn->call();
  phone.tracking->answer(AuthStatus::Denied);
  phone.tracking->onIdentifier.emit(std::nullopt);
  EXPECT_TRUE(services().optIn->optInCompleted());
  EXPECT_EQ(nativeCalls("jp.korvandell.UMP.LoadConsentForm") + nativeCalls("KRVTenjinSetup"), 0u);
  elapse(5000);
  leaveFor(1000);
  // Coming back to the app connects a second time but does not repeat the opt-out.
  EXPECT_EQ(nativeCalls("KRVTenjinOptOut"), 1u);
  EXPECT_EQ(nativeCalls("KRVTenjinConnect"), 2u);
}

TEST_F(OptInTest, ALaterLaunchCompletesTwiceAndSurvivesFailingSdks) {
  machine.http().reply("get_tenjin_stat.php", "1");
  machine.extensions().missing = {"jp.korvandell.Tenjin"};
  phone.analytics->failingStarts = 1;
  launchDecided();
  elapse(1);
  phone.tracking->onIdentifier.emit("id");
  // Completion runs at the launch and again at this call. The second run gives analytics another
  // start after the failed first one, while the missing Tenjin extension must neither stop the run
  // nor be logged as connected.
  services().optIn->call();
  EXPECT_EQ(completions(), 2);
  EXPECT_EQ(phone.analytics->starts, 2);
  EXPECT_EQ(machine.log().count("Tenjin 接続"), 0);
}

TEST_F(OptInTest, RetriesTheConsentRefreshOnlyWhileTheNetworkIsDown) {
  const auto refreshes = [&] { return nativeCalls("jp.korvandell.UMP.RequestConsentInfoUpdate"); };
  phone.push->decided = phone.tracking->decided = AuthStatus::Denied;
  start();
  // The wait doubles from 1 second and stays at 32. Each round checks that nothing happens 1 ms
  // before the wait is over and that exactly one refresh follows when it is.
  for (const int delay : {1, 2, 4, 8, 16, 32, 32}) {
    const auto before = refreshes();
    consentEvent("consent_info_update_failure", R"({"error_code":2,"message":"offline"})");
    elapse(delay * 1000 - 1);
    EXPECT_EQ(refreshes(), before);
    elapse(1);
    EXPECT_EQ(refreshes(), before + 1);
  }
  // An empty text, broken JSON and JSON without an error code must not complete the opt-in, nor
  // may an unknown event. Code 3 below does complete it at once, even with a message that is not a
  // text.
  for (const char* level : {"", "{", "[3]"}) consentEvent("consent_info_update_failure", level);
  consentEvent("consent_info_other");
  EXPECT_EQ(completions(), 0);
  consentEvent("consent_info_update_failure", R"({"error_code":3,"message":[]})");
  EXPECT_EQ(completions(), 1);
}

TEST_F(OptInTest, AFormThatCannotBeShownStillCallsBackOnce) {
  int calls = 0;
  start();
  for (const char* answer : {"consent_form_load_failure", "consent_form_load_success"}) {
    services().ump->showConsentForm([&] { ++calls; });
    // Each answer is sent twice, but the callback may run only for the first: two rounds give 2
    // calls, not 4.
    consentEvent(answer, "{}");
    consentEvent(answer, "{}");
  }
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(nativeCalls("jp.korvandell.UMP.Show"), 0u);

  machine.extensions().missing = {"jp.korvandell.UMP"};
  restart();
  // Without the extension no event will ever come, so the callback has to run without one.
  services().ump->showConsentForm([&] { ++calls; });
  EXPECT_EQ(calls, 3);
}

TEST_F(OptInTest, UploadsAnFcmTokenWhenNewOrAWeekOld) {
  machine.http().reply("firebase_token", "");
  launchWithToken("secret&1");
  elapse(2 * DAY_MS);
  launchWithToken("secret2");
  // The unchanged token is 6 days old at the third launch and is not sent; one day later it has
  // reached 7 days and goes out again. Four launches therefore make three uploads, and old_token
  // appears only where the token changed. The & in the first token shows that it is escaped, as
  // %26.
  elapse(6 * DAY_MS);
  launchWithToken("secret2");
  elapse(DAY_MS);
  launchWithToken("secret2");
  EXPECT_THAT(
      requests("firebase_token"),
      ElementsAre("https://fcm.test/api/v1/firebase_token?app_id=185&os=android&env=production&token=secret%261",
                  EndsWith("&token=secret2&old_token=secret%261"), EndsWith("&token=secret2")));
  EXPECT_EQ(machine.http().sent("firebase_token")[0].method, "POST");
  EXPECT_EQ(machine.log().count("secret"), 0);
}

TEST_F(OptInTest, RegistersAgainAtAResumeAndGivesAnUploadThreeTries) {
  launchDecided();
  phone.push->onRegistration.emit(Push::Registration::Failed, "offline");
  leaveFor(1000);
  EXPECT_EQ(phone.push->registrations, 2);
  phone.push->onRegistration.emit(Push::Registration::Success, "token");
  // The upload has no prepared reply here and fails. A minute is enough for its three tries, and
  // the empty time of sending shows that a failed upload is not recorded as sent.
  seconds(60);
  EXPECT_EQ(requests("firebase_token").size(), 3u);
  EXPECT_EQ(saved("System.FCMTokenSentAt"), "");
}

TEST_F(OptInTest, SendsTheApnsTokenOnlyInTheFirstLaunchThatRegisters) {
  machine.setOs(Os::Ios);
  // Even a refused request is not repeated: the flag is saved as soon as registration starts, so
  // the second launch sends nothing and one address is expected for two launches.
  machine.http().reply("regist.php", "", 503);
  for (int launch = 0; launch < 2; ++launch) {
    launchDecided();
    services().optIn->call();
    EXPECT_EQ(saved("System.VqPushFlg"), "true") << "set as the registration starts, whatever comes of it";
    phone.push->onApnsToken.emit("a b");
    elapse(1);
  }
  EXPECT_THAT(
      requests("regist.php"),
      ElementsAre(
          "https://apns.test/APN/regist.php?registration_id=a%20b&app_id=kv-tamrick&client_id=1&apn_div=production"));
  EXPECT_EQ(machine.log().count("a b") + machine.log().count("a%20b"), 0);
}

TEST_F(OptInTest, SubscribesWithApnsAtMostOnceAMinute) {
  start();
  VqPushIOS client(*phone.push, "app", "1", "apns.test");
  // The waits add up to 0, 59,000 and 60,000 ms, so the second subscription comes exactly when the
  // minute is full.
  for (const auto& [waitMs, subscriptions] : {std::pair{0, 1}, {59'000, 1}, {1000, 2}}) {
    elapse(waitMs);
    client._regist(nullptr);
    EXPECT_EQ(phone.push->subscriptions, subscriptions);
  }
}

}  // namespace
