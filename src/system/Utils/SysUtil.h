#pragma once

#include <optional>
#include <string>

#include "runtime/Image.h"

/// The front through which the game reaches the platform services.
class SysUtil {
 public:
  static constexpr int NO_NUMBER = -1;

  /// Hands the address to the system; a failure is ignored. An address without a host is only logged.
  static void openUrl(const std::string& url);
  static std::string privacyPolicyUrl();
  static void openPrivacyPolicy();
  static void openReview();
  static void openLineFriend();
  /// Only logs: the contact page needs a server-access service, which this game does not have.
  static void openContact();
  static void openOfficialTwitter();

  /// Pauses the game until the share sheet has closed.
  static void openShare(const std::string& message, runtime::ImagePtr image = nullptr,
                        const std::optional<std::string>& url = {});

  /// Queues the analytics event "eventName" or "eventName-007".
  static void sendEvent(const std::string& eventName, int eventNumber = NO_NUMBER, int eventNumberDigit = 3);
  /// The same, but sent once ever.
  static void sendEventUnique(const std::string& eventName, int eventNumber = NO_NUMBER, int eventNumberDigit = 3);
  /// `isCleared`: the row had been cleared before this play.
  static void sendStageStartEvent(int stageNo, bool isCleared);
  static void sendStageClearEvent(int stageNo, bool isCleared);
  static void sendStageHintEvent(int stageNo, int hintNo);

  static void initLocalNotification(bool enableNotificationsWhenActive = false);
  static void reserveLocalNotification(const std::string& title, const std::string& message, int delaySec,
                                       const std::string& channelId = "app_channel");
  static void cancelReservedLocalNotifications();

  /// Sixteen random letters.
  static std::string makeUserId();
};
