/*
 * Takes a device from permission to a registration for push notifications and sends its FCM token
 * to the server. The state field leads the way: initialize() connects the handlers and makes it
 * Initialised, registerService() moves it to Registering, and endRegistration() to Registered or,
 * after a failure, back to Initialised. On iOS VqPushIOS does the registering, and a saved flag
 * stands for the permission; elsewhere registration events bring the token, which checkToken()
 * compares with the saved one.
 */
#include "system/MyPushNotifications.h"

#include <filesystem>

#include "Main.h"
#include "dromvel/utility/Device.h"
#include "platform/Platform.h"
#include "system/Utils/LocalDate.h"
#include "system/Utils/WebAddress.h"
#include "system/VqPushIOS.h"

using dromvel::Device;
using platform::AuthStatus;
using platform::Platform;
using platform::Push;

namespace {

constexpr const char* TOKEN_KEY = "System.FCMToken";
constexpr const char* SENT_AT_KEY = "System.FCMTokenSentAt";
constexpr const char* APNS_DONE_KEY = "System.VqPushFlg";
// 604,800,000 ms, or seven days, after which an unchanged token is sent again.
constexpr long long TOKEN_RESEND_MS = 7LL * 24 * 60 * 60 * 1000;
constexpr int MAX_RETRIES = 2;

std::string environment() {
  std::error_code ignored;
  // With the error code the lookup does not throw; if it fails, the file counts as absent and the
  // answer is "production".
  return std::filesystem::exists(Platform::current().paths.data + "/dev.env", ignored) ? "development" : "production";
}

}  // namespace

MyPushNotifications::MyPushNotifications()
    : NotificationService("MyPushNotifications", Platform::current().services.push.get()),
      push(Platform::current().services.push.get()) {}

// Defined here because the unique_ptr needs the complete VqPushIOS to delete it, and the header
// only declares that class.
MyPushNotifications::~MyPushNotifications() = default;

void MyPushNotifications::initialize(bool notificationsWhenActive, bool sandboxMode) {
  if (!isSupported()) return logInfo(std::string("initialize() @ ") + UNSUPPORTED);
  apiHelper.successHandler = [this](const std::string& reply) {
    logDebug("sendToken() @ " + reply);
    // The time is saved on success alone, so a token whose first sending failed still has none and
    // is sent again at the next check.
    setForDB(SENT_AT_KEY, LocalDate::nowText(), true);
  };
  apiHelper.errorHandler = [this](const std::string&, int, int retryCount) {
    // Errors reported with a count of 0 or 1 pass without action; at 2 the request is given up.
    if (retryCount >= MAX_RETRIES) apiHelper.abortRequest();
  };
  push->onNotification.connect(life, [this](const Push::Event& event) { logNotification(event); });
  push->onAuthorisation.connect(life, [this](AuthStatus status) {
    logInfo("requestAuthorisation() @ 承認情報更新。 authStatus: " + toText(status));
    callOnce(_authCompletionCallback);
  });
  push->setup({.kind = Device::isIos() ? Push::Service::Kind::Apns : Push::Service::Kind::Fcm,
               .sandbox = sandboxMode,
               .showWhileActive = notificationsWhenActive,
               .categories = {{"NEWS", "OPEN", "開く"}},
               .channels = {{"news_channel", "新作のお知らせ"}, {"default_channel", "その他"}}});
  // Set after the handlers and setup() are in place, since the other methods take this state as
  // leave to use the service.
  state = State::Initialised;
}

std::string MyPushNotifications::authorisationStatus() const {
  return state == State::Uninitialised ? "unsupported" : toText(push->status());
}

bool MyPushNotifications::isAuthorisationRequired() const {
  if (state == State::Uninitialised) return false;
  // On iOS this is the exact opposite of hasAuthorisation(). Elsewhere a refusal makes both false,
  // so the player is neither asked again nor registered.
  return Device::isIos() ? !hasAuthorisation() : push->status() == AuthStatus::NotDetermined;
}

bool MyPushNotifications::hasAuthorisation() const {
  if (state == State::Uninitialised) return false;
  return Device::isIos() ? getFromDB(APNS_DONE_KEY).toBool() : push->status() == AuthStatus::Authorised;
}

void MyPushNotifications::requestAuthorisation(std::function<void()> callback) {
  if (state == State::Uninitialised) {
    logDebug("requestAuthorisation() @ スキップ: 初期化が未完了");
    return callback();
  }
  // Looks at the platform's status and not at the saved iOS flag. A player who has answered but
  // whose device is not registered yet gets the callback at once, and registration can follow.
  if (push->status() != AuthStatus::NotDetermined) {
    logDebug("requestAuthorisation() @ スキップ: 既に承認可否を選択済み => " + authorisationStatus());
    return callback();
  }
  _authCompletionCallback = std::move(callback);
  push->requestAuthorisation();
}

void MyPushNotifications::registerService(std::function<void()> callback) {
  if (state == State::Uninitialised) logWarning("register() @ スキップ: 初期化されていない");
  if (state == State::Registering || state == State::Registered)
    logDebug("register() @ スキップ: 既にサービス登録済み");
  // A caller who comes during a registration is called back at once, not when it ends. The
  // callback of the first caller stays in place.
  if (state != State::Initialised) return callOnce(callback);
  // Set before anything is started, so that a call made from within the registration is turned
  // away above.
  state = State::Registering;
  _registerCompletionCallback = std::move(callback);
  if (Device::isIos()) return registerWithApns();
  push->onRegistration.connect(life,
                               [this](auto kind, const std::string& detail) { takeRegistrationEvent(kind, detail); });
  push->registerDevice();
}

void MyPushNotifications::checkAuthStatusUpdate() {
  if (state == State::Uninitialised) return logDebug("checkAuthStatusUpdate() @ スキップ: 初期化されていない");
  if (state == State::Registered) return logDebug("checkAuthStatusUpdate() @ スキップ: 既にサービス登録済み");
  // Also reached while registering; registerService() then starts nothing new.
  if (push->status() == AuthStatus::Authorised) registerService();
}

void MyPushNotifications::registerWithApns() {
  // The flag from an earlier launch is enough: the state becomes Registered without any new
  // registration.
  if (hasAuthorisation()) return endRegistration(State::Registered);
  // Held in a member so that it outlives this method while the registration runs.
  vqPush = std::make_unique<VqPushIOS>(*push, main->push_app_id, main->push_client_id, main->push_domain);
  vqPush->_regist([this] { endRegistration(State::Registered); });
  // Once started, never again: a token that does not come or is not taken is not asked for in a later launch.
  setForDB(APNS_DONE_KEY, true, true);
}

// Success and Failed end the registration. TokenChanged checks the token but leaves the state
// alone, and the remaining kinds are only logged.
void MyPushNotifications::takeRegistrationEvent(Push::Registration kind, const std::string& detail) {
  switch (kind) {
    case Push::Registration::TokenChanged:
      logInfo("register() @ トークン更新: ****");
      return checkToken(detail);
    case Push::Registration::Registering:
      return logInfo("register() @ サービス登録開始...");
    case Push::Registration::Success:
      checkToken(detail);
      return endRegistration(State::Registered);
    case Push::Registration::Failed:
      logError("register() @ サービス登録失敗。" + detail);
      return endRegistration(State::Initialised);
    case Push::Registration::Error:
      return logError("register() @ エラー発生。" + detail);
    case Push::Registration::Unregistered:
      return logError("register() @ 登録解除。" + detail);
  }
}

void MyPushNotifications::endRegistration(State outcome) {
  // After a failure registerService() connects again, so the old handler has to go first, or
  // events would be handled twice.
  push->onRegistration.disconnect(life);
  // Changed before the callback, which then sees the outcome and may register again after a
  // failure.
  state = outcome;
  callOnce(_registerCompletionCallback);
}

// A new token is saved and sent along with the one it replaces. An unchanged token sent 3 days ago
// (259,200,000 ms) is left alone, while one sent 8 days ago (691,200,000 ms) goes out again.
void MyPushNotifications::checkToken(const std::string& token) {
  const std::string stored = getFromDB(TOKEN_KEY).toText();
  const SaveValue sentAt = getFromDB(SENT_AT_KEY);
  if (token != stored) {
    setForDB(TOKEN_KEY, token, true);
    sendToken(token, stored);
  } else if (sentAt.isNull() || LocalDate::msSince(sentAt.toText()) >= TOKEN_RESEND_MS) {
    sendToken(token, "");
  }
}

void MyPushNotifications::sendToken(const std::string& token, const std::string& oldToken) {
  logInfo("sendToken() @ トークン送信");
  WebAddress::Query query{{"app_id", std::to_string(Main::appID)},
                          {"os", Device::isAndroid() ? "android" : "other"},
                          {"env", environment()},
                          {"token", token}};
  // The field is left out when there is no token to replace, as in the weekly repeat.
  if (!oldToken.empty()) query.emplace_back("old_token", oldToken);
  apiHelper.setUrl(WebAddress::https(Platform::current().settings.fcmDomain, "api/v1/firebase_token", query));
  apiHelper.setMethod("POST");
  apiHelper.sendRequest();
}
