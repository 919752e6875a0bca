/*
 * Reserves and cancels local notifications through a service held by the platform, with a flag
 * that tells whether it may be used.
 */
#pragma once

#include "system/NotificationService.h"

/// Local notifications. The service is off until initialize().
class MyNotifications : public NotificationService {
 public:
  MyNotifications();

  void initialize(bool notificationsWhenActive = false);
  bool hasAuthorisation() const;
  // Needs a title, a message and a delay above 0; otherwise it just logs a warning.
  void reserveNotification(const std::string& title, const std::string& message, int delaySec,
                           const std::string& channelId);
  void cancelReservedNotifications();
  void dispose() override;

 private:
  platform::LocalNotifications* local;
  bool _useNotification = false;
};
