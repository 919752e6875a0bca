/*
 * Subscribes for an APNs token and, when one is delivered, sends it with the app's identifiers to
 * the registration host. The push environment read at construction decides whether anything
 * happens at all.
 */
#include "system/VqPushIOS.h"

#include "platform/Platform.h"
#include "system/Utils/WebAddress.h"

using platform::Platform;

VqPushIOS::VqPushIOS(platform::Push& push, std::string app_id, std::string client_id, std::string domain)
    : SystemBaseClass("VqPushIOS"),
      push(push),
      app_id(std::move(app_id)),
      client_id(std::move(client_id)),
      domain(std::move(domain)),
      apn_div(Platform::current().manifest.pushEnvironment) {
  logInfo("VqPushIOS()");
  if (apn_div.empty()) logInfo("ERROR:app.xml");
}

void VqPushIOS::_regist(std::function<void()> started) {
  constexpr int MIN_INTERVAL_SEC = 60;
  if (apn_div.empty()) return;
  logInfo("_regist() @ サービス登録開始...");
  // Stored before the interval check, so a call within the minute still replaces the callback that
  // a later token will run.
  onStarted = std::move(started);
  const long long now = Platform::current().clock().epochMs() / 1000;
  // After a registration at second 1000, a call at 1059 stops here and one at 1060 subscribes
  // again.
  if (now - lastRegistSec < MIN_INTERVAL_SEC) return;
  lastRegistSec = now;
  push.onApnsToken.connect(life, [this](const std::string& token) { sendToken(token); });
  push.subscribeApns();
}

void VqPushIOS::sendToken(const std::string& token) {
  logInfo("sendToken() @ token: ****");
  const std::string url = WebAddress::https(
      domain, "APN/regist.php",
      {{"registration_id", token}, {"app_id", app_id}, {"client_id", client_id}, {"apn_div", apn_div}});
  Platform::current().http().send({url}, life, [this](const platform::HttpReply& reply) {
    logInfo((reply.ok() ? "サーバー登録完了" : "サーバー登録エラー") + (" status: " + std::to_string(reply.status)));
  });
  logInfo("sendToken() @ サーバー登録開始...");
  // Runs without waiting for the reply above, so it tells nothing about the host's answer.
  callOnce(onStarted);
}
