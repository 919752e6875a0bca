#pragma once

#include <string>

namespace platform {

class LogSink {
 public:
  virtual ~LogSink() = default;
  /// The line has no line feed at its end.
  virtual void write(const std::string& line) = 0;
};

}  // namespace platform
