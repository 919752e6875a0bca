#pragma once

#include <ostream>

#include "platform/LogSink.h"

namespace platform {

/// The terminal that the game was started from. It shows the warnings, and the rest of the log only when asked to.
class TerminalLog : public LogSink {
 public:
  TerminalLog(std::ostream& out, bool wholeLog) : out(out), wholeLog(wholeLog) {}
  void write(const std::string& line) override;
  void warn(const std::string& line) override;

 private:
  std::ostream& out;
  const bool wholeLog;
};

}  // namespace platform
