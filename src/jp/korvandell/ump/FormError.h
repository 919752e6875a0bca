#pragma once

#include <string>

namespace jp::korvandell::ump {

struct FormError {
  int originalErrorCode = -1;
  /// The code's name, such as "network"; its number for one that has no name on this system.
  std::string errorCode;
  std::string message;
};

}  // namespace jp::korvandell::ump
