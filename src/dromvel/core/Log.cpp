/*
 * Formats log lines and hands them to the platform, as in "[Host] <WARNING> text"; info lines have
 * no marker.
 */
#include "dromvel/core/Log.h"

#include "platform/Platform.h"

namespace dromvel {

namespace {

void write(std::string_view className, std::string_view marker, std::string_view text) {
  // Without a platform there is nowhere to write, so the line is dropped before current() is
  // called.
  if (!platform::Platform::exists()) return;
  platform::Platform::current().log().write(
      std::string("[").append(className).append("] ").append(marker).append(text));
}

}  // namespace

void Log::logInfo(std::string_view className, std::string_view text) { write(className, "", text); }
void Log::logWarning(std::string_view className, std::string_view text) { write(className, "<WARNING> ", text); }
void Log::logError(std::string_view className, std::string_view text) { write(className, "<ERROR> ", text); }

}  // namespace dromvel
