#pragma once

#include <string_view>

namespace dromvel {

/// Writes "[className] text" to the platform's debug output.
class Log {
 public:
  static void logInfo(std::string_view className, std::string_view text);
  static void logWarning(std::string_view className, std::string_view text);
  static void logError(std::string_view className, std::string_view text);
};

}  // namespace dromvel
