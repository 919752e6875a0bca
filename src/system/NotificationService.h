#pragma once

#include "platform/services/Notifications.h"
#include "system/SystemBaseClass.h"

/// What the services for remote and local notifications share.
class NotificationService : public SystemBaseClass {
 public:
  bool isSupported() const { return isSupportedPlatform; }
  bool canOpenDeviceSettings() const { return isSupported() && notifications->canOpenDeviceSettings(); }

  void openDeviceSettings() {
    if (canOpenDeviceSettings()) return notifications->openDeviceSettings();
    logInfo(isSupported() ? "サポートされていない機能です。" : UNSUPPORTED);
  }

 protected:
  /// `notifications` is null where the platform has none.
  NotificationService(std::string name, platform::Notifications* notifications)
      : SystemBaseClass(std::move(name)), notifications(notifications) {
    isSupportedPlatform = notifications != nullptr;
  }

  void logNotification(const platform::Notifications::Event& event) const {
    logInfo(event.type + " @ state: " + event.applicationState + ", startup: " + (event.startedApp ? "true" : "false") +
            ", " + event.detail);
  }

 private:
  platform::Notifications* notifications;
};
