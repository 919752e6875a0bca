#pragma once

#include <deque>

#include "system/SystemBaseClass.h"

class MyIDFA;
class MyPushNotifications;
class MyUMP;

/// Asks in turn for the push permission, tracking authorisation and consent, each only if it is still open.
class MyOptIn : public SystemBaseClass {
 public:
  /// The completion can run several times, the first perhaps inside this constructor: once more for each late
  /// consent result and identifier.
  MyOptIn(MyPushNotifications& push, MyIDFA& idfa, MyUMP& ump, std::function<void()> completionCallback);

  /// Starts asking; later calls do nothing.
  void call();
  bool optInCompleted() const { return _optInCompleted; }
  /// Runs a step that fell due during the pause.
  void onActivate() override;

 private:
  void takeConsentResult(bool success);
  void buildChain();
  void next();
  void optInPush();
  void optInIDFA();
  void optInUMP();
  void fetchIdentifier();
  void registerPush();

  MyPushNotifications& push;
  MyIDFA& idfa;
  MyUMP& ump;
  bool _isAlreadyCalledOptInFlow = false, _isAlreadySetupRequiredOptIn = false, _optInCompleted = false;
  bool _blockNextOptIn = false, _canCallNextOptIn = false, _isUmpSetupCompleted = false;
  std::function<void()> _waitingOptIn, _completionCallback;
  std::deque<void (MyOptIn::*)()> _optInChain;
};
