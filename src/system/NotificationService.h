#pragma once

#include "platform/services/Notifications.h"
#include "system/SystemBaseClass.h"

/// What the services for remote and local notifications share.
class NotificationService : public SystemBaseClass {
 public:
  bool isSupported() const { return isSupportedPlatform; }

 protected:
  /// `notifications` is null where the platform has none.
  NotificationService(std::string name, const platform::Notifications* notifications)
      : SystemBaseClass(std::move(name)) {
    logInfo("Extension Ver." + versionOf(notifications));
    isSupportedPlatform = notifications != nullptr;
  }

  void logNotification(const platform::Notifications::Event& event) const {
    logInfo(event.type + " @ state: " + event.applicationState + ", startup: " + flagText(event.startedApp) + ", " +
            event.detail);
  }
};
