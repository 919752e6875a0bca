#pragma once

#include <optional>

#include "platform/Signal.h"
#include "platform/services/AuthStatus.h"

namespace platform {

/// Tracking authorisation and the advertising identifier. An answer may come before the request has returned.
class Tracking {
 public:
  virtual ~Tracking() = default;
  virtual std::string version() const = 0;
  virtual AuthStatus status() const = 0;
  virtual void requestAuthorisation() = 0;
  virtual void fetchIdentifier() = 0;

  Signal<AuthStatus> onAuthorisation;
  /// Nothing if the fetch failed.
  Signal<const std::optional<std::string>&> onIdentifier;
};

/// A desktop's tracking: there is nothing to ask, and no identifier to track.
class AuthorisedTracking final : public Tracking {
 public:
  std::string version() const override { return "desktop"; }
  AuthStatus status() const override { return AuthStatus::Authorised; }
  void requestAuthorisation() override { onAuthorisation.emit(status()); }
  void fetchIdentifier() override { onIdentifier.emit("00000000-0000-0000-0000-000000000000"); }
};

}  // namespace platform
