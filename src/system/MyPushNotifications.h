#pragma once

#include <memory>

#include "system/NotificationService.h"
#include "system/Utils/ApiHelper.h"

class VqPushIOS;

/// Gets the permission for push notifications, registers the device and tells the maker's server its token: through
/// APNs on iOS, through FCM elsewhere. Until initialize() has worked, everything answers false or calls back at once.
class MyPushNotifications : public NotificationService {
 public:
  MyPushNotifications();
  ~MyPushNotifications() override;

  void initialize(bool notificationsWhenActive = false, bool sandboxMode = false);
  /// For the log.
  std::string authorisationStatus() const;
  /// On iOS these two tell whether the server has had the token, whatever the player answered.
  bool isAuthorisationRequired() const;
  bool hasAuthorisation() const;

  void requestAuthorisation(std::function<void()> callback);
  /// Once in a launch. Calls back when it is done, has failed or has nothing to do.
  void registerService(std::function<void()> callback = nullptr);
  /// At a resume: registers if the permission has been given meanwhile.
  void checkAuthStatusUpdate();

 private:
  enum class State { Uninitialised, Initialised, Registering, Registered };

  void registerWithApns();
  void takeRegistrationEvent(platform::Push::Registration kind, const std::string& detail);
  void endRegistration(State outcome);
  void checkToken(const std::string& token);
  void sendToken(const std::string& token, const std::string& oldToken);

  platform::Push* push;
  State state = State::Uninitialised;
  ApiHelper apiHelper{"MyPushNotifications_API"};
  std::unique_ptr<VqPushIOS> vqPush;
  std::function<void()> _authCompletionCallback, _registerCompletionCallback;
};
