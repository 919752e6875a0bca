#pragma once

#include <string_view>

namespace dromvel {

/// Receives a copy of each line that an object logs. Debug lines arrive as info.
class IFLogger {
 public:
  virtual ~IFLogger() = default;
  virtual void info(std::string_view text, std::string_view className) = 0;
  virtual void warning(std::string_view text, std::string_view className) = 0;
  virtual void error(std::string_view text, std::string_view className) = 0;
};

}  // namespace dromvel
