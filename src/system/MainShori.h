#pragma once

#include <memory>
#include <string>

#include "system/SystemBaseClass.h"

class MyAnalytics;
class MyFirebase;
class MyIDFA;
class MyNotifications;
class MyOptIn;
class MyPushNotifications;
class MyShare;
class MyTenjin;
class MyUMP;

/// The application's life cycle: set-up, pause, resume, the return to the title after a long absence, and the end.
/// It owns the platform services.
class MainShori : public SystemBaseClass {
 public:
  MainShori();
  ~MainShori() override;
  /// Null while no game runs.
  static MainShori* instance();

  void init(const std::string& lang = "ja", bool enableDebugLog = false);
  /// `fromSystem` is true when the game itself asks, around a video or the share sheet. Only the game can end such
  /// a pause, and neither a reboot nor an interstitial follows it.
  void deactivate(bool fromSystem = true);
  void activate(bool fromSystem = true);
  void exit() override;

  bool chudanSystemFlg = false;  ///< A pause that the game asked for is in force.
  std::string vNo;               ///< The application's version.

  // Fixed at start-up.
  double STAGE_WIDTH = 0, STAGE_HEIGHT = 0;                    ///< The window, in device pixels.
  double screenResolutionX = 0, screenResolutionY = 0;         ///< The screen; on the desktop, the design size.
  double originalDisplayWidth = 0, originalDisplayHeight = 0;  ///< The visible design area before its cap.
  double screenScale = 1;                                      ///< Device pixels to a design unit.

  std::unique_ptr<MyShare> share;
  std::unique_ptr<MyPushNotifications> pushNotification;
  std::unique_ptr<MyNotifications> notification;
  std::unique_ptr<MyAnalytics> analytics;
  std::unique_ptr<MyFirebase> firebase;
  std::unique_ptr<MyTenjin> tenjin;
  std::unique_ptr<MyIDFA> idfa;
  std::unique_ptr<MyUMP> ump;
  std::unique_ptr<MyOptIn> optIn;

 private:
  void fixScreenGeometry();
  void createServices();
  void initAfterOptIn();
  void savePlayTime();
  bool isRebootDue() const;
  void reboot();
  void showInterAd();
  void logHeader(const std::string& title, bool fromSystem = false);

  long long activatedDate;  ///< Milliseconds since 1970.
};
