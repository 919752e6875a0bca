#pragma once

#include <optional>

#include "platform/services/AuthStatus.h"
#include "system/SystemBaseClass.h"

namespace platform {
class Tracking;
}

/// Asks for tracking authorisation and fetches the advertising identifier, which is never saved or logged.
class MyIDFA : public SystemBaseClass {
 public:
  MyIDFA();

  /// Absent until a fetch succeeds, and after one fails.
  const std::optional<std::string>& idfa() const { return _idfa; }
  platform::AuthStatus authorisationStatus() const;
  bool hasAuthorisation() const { return authorisationStatus() == platform::AuthStatus::Authorised; }
  bool isAuthorisationRequired() const { return authorisationStatus() == platform::AuthStatus::NotDetermined; }

  /// Calls back at once if the player has decided already.
  void requestAuthorisation(std::function<void()> callback);
  /// Calls back on success and on failure.
  void getIDFA(std::function<void()> callback);

 private:
  void takeIdentifier(const std::optional<std::string>& identifier);

  platform::Tracking& tracking;
  std::optional<std::string> _idfa;
  std::function<void()> _authorisationCallback, _idfaCallback;
};
