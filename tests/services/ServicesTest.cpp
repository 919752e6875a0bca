#include <filesystem>

#include "lib/Pro.h"
#include "platform/desktop/CurlHttp.h"
#include "runtime/TextField.h"
#include "server/StandInServer.h"
#include "services/PhoneTest.h"
#include "system/Ad/AdManager.h"
#include "system/MyFirebase.h"
#include "system/SceneController.h"
#include "system/Utils/ApiHelper.h"
#include "system/Utils/SysUtil.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

class ServicesTest : public PhoneTest {
 protected:
  Texts sentEvents() {
    Texts names = requests("send_event_ver2.php");
    // The event name is the last parameter once requests() has cut off the cache buster, so what
    // follows the last = is the name: "...&prefix=Sticker-Get-007" becomes "Sticker-Get-007".
    for (auto& name : names) name.erase(0, name.rfind('=') + 1);
    return names;
  }
};

TEST_F(ServicesTest, ARequestIsRetriedUntilItsHandlerDestroysIt) {
  start();
  Texts heard;
  auto api = std::make_unique<ApiHelper>();
  api->errorHandler = [&](const std::string& text, int status, int count) {
    heard.push_back(text + " " + std::to_string(status) + " " + std::to_string(count));
  };
  api->successHandler = [&](const std::string& reply) {
    // Destroys the helper from inside its own callback. ApiHelper must therefore keep the running
    // handler and the reply alive until it returns, as the next line still uses both, and must not
    // touch itself afterwards.
    api.reset();
    heard.push_back(reply);
  };
  api->setUrl("https://maker.test/probe", true, 2, 1);
  machine.http().reply("probe", "too late", 200, 2500);
  api->sendRequest();
  // Meant for the second try; the first one is already under way and times out before its reply at
  // 2.5 seconds. The handler's count is the number of failures before this one, so it hears 0 for
  // the timeout and 1 for the HTTP 500.
  machine.http().reply("probe", "error page", 500);
  seconds(3.5);
  machine.http().reply("probe", "fine");
  // No time passes between the new reply and this line, so the last try happens while the app is
  // inactive. Retries must not stop there.
  app().deactivate();
  seconds(10);
  EXPECT_THAT(heard, ElementsAre("Timeout. -1 0", "IOError: HTTP 500 500 1", "fine"));
  EXPECT_THAT(requests("probe"), testing::Each(MatchesRegex(".*/probe\\?rnd=[0-9]{1,3}")));
}

TEST_F(ServicesTest, NamesEventsAndSendsTheUniqueOnesOnceEver) {
  // An error page counts as sent.
  machine.http().reply("send_event", "", 500);
  for (int launch = 0; launch < 2; ++launch) {
    start();
    // A space, an & and an empty name are each refused, and none of them shows up among the names
    // below.
    for (const char* bad : {"event 01", "event&01", ""}) SysUtil::sendEvent(bad);
    SysUtil::sendEvent("Sticker_Get", 7);
    SysUtil::sendStageStartEvent(5, false);
    SysUtil::sendStageClearEvent(5, true);
    SysUtil::sendStageHintEvent(12, 2);
    SysUtil::sendStageHintEvent(12, 2);
    frames(8);
  }
  // Seven names for two launches: the "First" events and the hint go out once ever, even though
  // the hint is asked for twice in each launch, while Sticker-Get and the "Total" start come
  // again. Underscores become hyphens and numbers are filled up to three digits, so 7 gives 007.
  EXPECT_THAT(sentEvents(),
              ElementsAre("Sticker-Get-007", "Stage-First-005-Begin", "Stage-Total-005-Begin", "Stage-First-005-Clear",
                          "hint-012-002", "Sticker-Get-007", "Stage-Total-005-Begin"));
  EXPECT_THAT(requests("send_event")[0], MatchesRegex("https://maker.test/api_v1/send_event_ver2.php\\?app_id=185&os=2&"
                                                      "v_no=[0-9.]+&event_user_kubun=1&prefix=Sticker-Get-007"));
}

TEST_F(ServicesTest, EventsSurviveAPauseAndARestart) {
  // With no answer, the first event stays at the head of the queue and holds back the rest. It is
  // sent again after the pause and after the restart, which makes three times RV-Continue before
  // the others follow.
  machine.http().hang("send_event");
  start();
  SysUtil::sendEvent("RV-Continue");
  SysUtil::sendStageHintEvent(3, 1);
  SysUtil::sendStageClearEvent(3, false);
  frames(5);
  leaveFor(1000);
  // The waiting events are saved in a short form that has to be expanded after the restart: #F003C
  // is sent as Stage-First-003-Clear and #T003C as Stage-Total-003-Clear.
  EXPECT_EQ(saved("System.SendWaitingEvents"), "RV-Continue,*hint-003-001,#F003C,#T003C");
  frames(5);
  restart();
  machine.http().reply("send_event", "");
  frames(5);
  EXPECT_THAT(sentEvents(), ElementsAre("RV-Continue", "RV-Continue", "RV-Continue", "hint-003-001",
                                        "Stage-First-003-Clear", "Stage-Total-003-Clear"));
}

TEST_F(ServicesTest, PingsUntilInstalledAndThenOnceADay) {
  const auto launch = [&](int status, long long delayMs = 0) {
    machine.http().reply("tamrick_install.php", "", status, delayMs);
    start();
    elapse(30'000), elapse(1000);
  };
  // The 404 and the reply that takes 31 seconds do not count as installed, so three launches send
  // mode=ini. The fourth finds the install done and sends nothing that day.
  launch(404), launch(200, 31'000), launch(200), launch(200);
  elapse(24 * 3600 * 1000);
  // A day later the first launch sends mode=act with the saved install date, and the second one
  // stays silent.
  launch(200), launch(200);
  const auto install = EndsWith("&os=2&mode=ini&app_id=185");
  EXPECT_THAT(requests("_install.php"),
              ElementsAre(install, install, install, EndsWith("&mode=act&app_id=185&install_date=2025-04-01")));
  EXPECT_EQ(saved("active_label"), "2025-04-02");
}

TEST_F(ServicesTest, ReservesLocalNotificationsOnlyOnceSwitchedOn) {
  auto& local = *phone.localNotifications;
  local.decided = platform::AuthStatus::Authorised;
  start();
  // Dropped, not kept for later: after switching on, only the reservation with a delay above 0 is
  // there.
  SysUtil::reserveLocalNotification("too", "early", 5);
  SysUtil::initLocalNotification();
  SysUtil::reserveLocalNotification("no", "delay", 0);
  SysUtil::reserveLocalNotification("title", "body", 5);
  ASSERT_EQ(local.reserved.size(), 1u);
  EXPECT_EQ(local.reserved[0].body, "body");
  // Coming back to the app cancels what was reserved for the player's absence.
  leaveFor(1000);
  EXPECT_TRUE(local.reserved.empty());
  local.onNotification.emit({"selected", "background", true});
  frames(1);
  EXPECT_THAT(sentEvents(), ElementsAre("SYS-StartupFromNotification"));
  quit();
  EXPECT_FALSE(local.running);
}

TEST_F(ServicesTest, ReportsImpressionsOnlyOnceTheSdkRuns) {
  start();
  services().firebase->logAdImpression("unit", "BANNER", "early", 1);
  services().firebase->initialize();
  services().firebase->logAdImpression("unit", "BANNER", "network", 0.25);
  // The impression from before initialize() is lost rather than delivered late, so the single
  // event is the one worth 0.25.
  ASSERT_EQ(phone.analytics->events.size(), 1u);
  EXPECT_EQ(std::get<double>(phone.analytics->events[0].second["value"]), 0.25);
}

TEST_F(ServicesTest, StaysPausedExactlyWhileTheShareSheetIsUp) {
  start();
  SysUtil::openShare("text");
  // An ordinary return would end the pause; while the sheet is open it must not, and only onClosed
  // may.
  leaveFor(1000);
  EXPECT_EQ(main().chudanFlg, 1);
  phone.shareSheet->onClosed.emit({"closed"});
  EXPECT_EQ(main().chudanFlg, 0);
  // A sheet that fails to open never reports that it was closed, so the pause must not be left on.
  phone.shareSheet->broken = true;
  SysUtil::openShare("text");
  EXPECT_EQ(main().chudanFlg, 0);
}

TEST_F(ServicesTest, OpensTheMakersPages) {
  start();
  SysUtil::openReview();
  SysUtil::openLineFriend();
  SysUtil::openContact();
  // Three calls but two addresses: openContact() opens none here.
  EXPECT_THAT(machine.urlOpener().opened, ElementsAre("https://maker.test/api_v1/review.php?app_id=185",
                                                      "https://maker.test/kv-friend?185-banner"));
}

using DesktopServicesTest = GameTest;

TEST_F(DesktopServicesTest, HasVideosWithoutAServerAndThenFallsQuiet) {
  startInScene(SceneClass::TitleScene);
  SysUtil::sendEvent("Anything");
  waitFor("a rewarded video", [&] { return main().adManager->isReadyRewardedAd(); });
  // Counted once the video is ready, so requests made up to then do not matter. In the 65 seconds
  // after that, neither the event nor the ads may try the network again.
  const auto sent = machine.http().sent().size();
  seconds(65);
  EXPECT_EQ(machine.http().sent().size(), sent);
}

TEST_F(DesktopServicesTest, SharesIntoAFolderAndSaysWhere) {
  // Fixed now, because the end of the test moves the storage path.
  const std::string folder = machine.paths.storage + "/shared";
  startInScene(SceneClass::SelectScene);
  main().pro->setStageSelectNo(1);
  main().pro->setStickerStatGameScene(1);
  main().pro->setEndFlg("BAD1");
  main().sceneController->toScene(SceneClass::StickerScene);
  untilScene(SceneClass::StickerScene);
  run("tap 100,320; wait 15; tap StickerPop._shareBtn; wait 15");
  // The second round shows that a share gets a file of its own and leaves the first one in place,
  // and that the pause begins and ends anew with each.
  for (const std::string number : {"1", "2"}) {
    tap("SharePop._shareBtn");
    EXPECT_THAT(machine.clipboard().held, HasSubstr("No.001"));
    EXPECT_GT(std::filesystem::file_size(folder + "/share-" + number + ".png"), 1000u);
    EXPECT_EQ(dynamic_cast<runtime::TextField&>(*find("_folderText")).text(), folder);
    EXPECT_EQ(main().chudanFlg, 1);
    run("wait 3; tap _shareDoneBtn");
    EXPECT_EQ(main().chudanFlg, 0);
  }

  // A folder whose parent does not exist cannot be created, so sharing has to report the failure.
  // The button must still end the pause, or the game would stay stopped.
  machine.paths.storage += "/missing";
  SysUtil::openShare("text");
  run("until shareNotice FAILED; wait 3; tap _shareDoneBtn");
  EXPECT_EQ(main().chudanFlg, 0);
}

TEST_F(DesktopServicesTest, TheStandInServerAnswersAllThatAPhoneAsksAtLaunch) {
  const StandInServer server(allEndpoints());
  const std::string certificate = machine.paths.storage + "/server.pem";
  // Written before the client below is created with it, since the client can trust the server only
  // through this file.
  server.writeCertificate(certificate);
  platform::CurlHttp network(certificate);
  machine.http().on("", [&](const platform::HttpRequest& request) {
    std::optional<platform::HttpReply> reply;
    const platform::Lifetime waiting;
    network.send(request, waiting, [&](const platform::HttpReply& arrived) { reply = arrived; });
    while (!reply) network.poll();
    EXPECT_TRUE(reply->ok()) << request.url;
    return reply;
  });
  machine.setOs(platform::Os::Ios);
  machine.settings.domain = server.domain();
  startInScene(SceneClass::TitleScene);
  SysUtil::sendEvent("Hello");
  frames(2);
  EXPECT_FALSE(main().adManager->isSinsaMode());
  // The install date is part of the address, so the install ping was answered before the event
  // went out. Without that answer, as in the test of event names, the address has no date.
  EXPECT_THAT(machine.http().sent("send_event").at(0).url, HasSubstr("&install_date=2025-04-01&prefix=Hello"));
}

}  // namespace
