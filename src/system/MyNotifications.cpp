/*
 * Switches local notifications on, reserves and cancels them, and reports when one of them started
 * the app. initialize() sets _useNotification only if the service is supported, and the other
 * methods test this flag before they touch the service. dispose() clears it again, after which
 * reservations are refused with a warning.
 */
#include "system/MyNotifications.h"

#include <utility>

#include "dromvel/utility/Device.h"
#include "dromvel/utility/Random.h"
#include "platform/Platform.h"
#include "system/Utils/SysUtil.h"

using platform::Platform;

namespace {

constexpr const char* NOT_SWITCHED_ON = "通知機能が有効化されていません。";

}  // namespace

MyNotifications::MyNotifications()
    : NotificationService("MyNotifications", Platform::current().services.localNotifications.get()),
      local(Platform::current().services.localNotifications.get()) {}

void MyNotifications::initialize(bool notificationsWhenActive) {
  if (!isSupported()) return logInfo(UNSUPPORTED);
  logInfo("機能を有効化します。notificationsWhenActive: " + flagText(notificationsWhenActive));
  _useNotification = true;
  // Both handlers are connected before setup(), so that an event raised during setup is not
  // missed.
  local->onAuthorisation.connect(life,
                                 [this](auto status) { logInfo("承認情報更新。 authStatus: " + toText(status)); });
  local->onNotification.connect(life, [this](const platform::Notifications::Event& event) {
    logNotification(event);
    // Events that arrive while the app is already running are logged but not counted as a start,
    // and neither are other event types.
    if (!event.startedApp || (event.type != "received" && event.type != "selected")) return;
    logInfo("通知からアプリを起動した。");
    SysUtil::sendEvent("SYS_StartupFromNotification");
  });
  local->setup(notificationsWhenActive, {"app_channel", "アプリからのお知らせ"});
}

bool MyNotifications::hasAuthorisation() const {
  // The flag is tested first, as the service pointer may not be used before initialize() has
  // accepted it.
  return _useNotification && local->status() == platform::AuthStatus::Authorised;
}

void MyNotifications::reserveNotification(const std::string& title, const std::string& message, int delaySec,
                                          const std::string& channelId) {
  if (!_useNotification) return logWarning(NOT_SWITCHED_ON);
  if (!hasAuthorisation()) return logWarning("通知が許可されていません。");
  // Logged ahead of the parameter check, so that the log shows the values of a refused call.
  logInfo("通知を予約。title: " + title + ", message: " + message + ", delaySec: " + std::to_string(delaySec));
  if (title.empty() || message.empty() || delaySec <= 0) return logWarning("パラメータに不備があります。");
  // The lower bound of 1 keeps the id from being 0. The cast turns draws above 2147483647
  // negative: 4294967295 becomes -1.
  local->reserve({.id = static_cast<int>(dromvel::Random::rangeUint(1, UINT32_MAX)),
                  .channelId = channelId,
                  .icon = "ic_stat_kv_default",
                  .alert = title,
                  .title = title,
                  .body = message,
                  .delaySec = delaySec});
}

void MyNotifications::cancelReservedNotifications() {
  if (!_useNotification) return logDebug(NOT_SWITCHED_ON);
  logDebug("通知をすべてキャンセルします。");
  local->cancelAll();
  if (dromvel::Device::isAndroid()) local->setBadgeNumber(0);
}

void MyNotifications::dispose() {
  // The exchange makes a second dispose() pass over the service, and one without initialize() as
  // well.
  if (std::exchange(_useNotification, false)) local->dispose();
  SystemBaseClass::dispose();
}
