#pragma once

#include <string>

namespace platform {

/// What the player has answered to a permission dialog.
enum class AuthStatus { NotDetermined, Authorised, Denied };

inline std::string toText(AuthStatus status) {
  constexpr const char* TEXTS[] = {"not_determined", "authorised", "denied"};
  return TEXTS[static_cast<int>(status)];
}

}  // namespace platform
