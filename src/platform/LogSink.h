#pragma once

#include <string>

namespace platform {

/// Where the game's log goes. Each line has no line feed at its end.
class LogSink {
 public:
  virtual ~LogSink() = default;
  /// A line of the game's own account of what it does, for whoever asks to read it.
  virtual void write(const std::string& line) = 0;
  /// A line for the person running the game: something they would miss, and can mend, is missing or failed.
  virtual void warn(const std::string& line) = 0;
};

}  // namespace platform
