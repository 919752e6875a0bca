#pragma once

#include "platform/services/Notifications.h"
#include "system/SystemBaseClass.h"

/// Takes the device's APNs token and sends it to the maker's registration host, once, with no retry.
class VqPushIOS : public SystemBaseClass {
 public:
  VqPushIOS(platform::Push& push, std::string app_id, std::string client_id, std::string domain);
  /// `started` runs when the token has come and its request is out; the host's answer is only logged. It does not run
  /// if the manifest names no push environment. Within a minute of the last one, it does not subscribe again.
  void _regist(std::function<void()> started);

 private:
  void sendToken(const std::string& token);

  platform::Push& push;
  const std::string app_id, client_id, domain, apn_div;
  std::function<void()> onStarted;
  long long lastRegistSec = 0;
};
