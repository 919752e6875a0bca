/*
 * Writes a line and its break as one string, flushed at once.
 */
#include "platform/desktop/TerminalLog.h"

namespace platform {

void TerminalLog::write(const std::string& line) {
  if (wholeLog) warn(line);
}

void TerminalLog::warn(const std::string& line) { out << line + '\n' << std::flush; }

}  // namespace platform
