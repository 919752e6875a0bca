#pragma once

#include <vector>

#include "platform/Signal.h"
#include "platform/services/AuthStatus.h"

namespace platform {

/// What remote and local notifications have in common. Events arrive between frames.
class Notifications {
 public:
  struct Channel {
    std::string id, name;
  };
  struct Event {
    std::string type;  ///< "received", "selected", "action" or "group_selected".
    std::string applicationState;
    bool startedApp = false;
    std::string detail;  ///< The id, payloads, action identifier or group key, for the log.
  };

  virtual ~Notifications() = default;
  virtual std::string version() const = 0;
  virtual AuthStatus status() const = 0;

  Signal<AuthStatus> onAuthorisation;
  Signal<const Event&> onNotification;
};

class Push : public Notifications {
 public:
  struct Category {
    std::string id, actionId, actionTitle;
  };
  struct Service {
    enum class Kind { Apns, Fcm } kind = Kind::Fcm;
    bool sandbox = false, showWhileActive = false;
    std::vector<Category> categories;
    std::vector<Channel> channels;
  };
  enum class Registration { TokenChanged, Registering, Success, Failed, Error, Unregistered };

  virtual void setup(const Service& service) = 0;
  /// Answered by onAuthorisation.
  virtual void requestAuthorisation() = 0;
  /// Registers with FCM; answered by onRegistration.
  virtual void registerDevice() = 0;
  /// Subscribes with APNs; answered by onApnsToken, or never.
  virtual void subscribeApns() = 0;

  /// With the token for TokenChanged and Success, else with the error's code and data.
  Signal<Registration, const std::string&> onRegistration;
  Signal<const std::string&> onApnsToken;
};

class LocalNotifications : public Notifications {
 public:
  struct Notification {
    int id = 0;
    std::string channelId, icon, alert, title, body;
    int delaySec = 0;
  };

  virtual void setup(bool showWhileActive, const Channel& channel) = 0;
  virtual void reserve(const Notification& notification) = 0;
  virtual void cancelAll() = 0;
  virtual void setBadgeNumber(int number) = 0;
  virtual void dispose() = 0;
};

}  // namespace platform
