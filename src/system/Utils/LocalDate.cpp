/*
 * Writes the device's local time as text and turns such a text back into elapsed milliseconds.
 * Both directions use the classic locale, so the day and month names do not depend on the device's
 * language.
 */
#include "system/Utils/LocalDate.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "platform/Platform.h"

namespace {

const platform::Clock& deviceClock() { return platform::Platform::current().clock(); }

std::string formatNow(const char* format) {
  const long long now = deviceClock().epochMs();
  const int offset = deviceClock().utcOffsetSeconds(now);
  // Shifting by the offset makes gmtime_r() yield local fields: epoch 0 at offset 32400 reads
  // 09:00.
  const std::time_t shifted = now / 1000 + offset;
  std::tm date{};
  gmtime_r(&shifted, &date);
  // gmtime_r() sets this to 0, and %z would print +0000.
  date.tm_gmtoff = offset;
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << std::put_time(&date, format);
  return text.str();
}

}  // namespace

std::string LocalDate::todayLabel() { return formatNow("%Y-%m-%d"); }

std::string LocalDate::nowText() {
  // Going through a number strips the leading zero of the day: "01" becomes "1".
  return formatNow("%a %b ") + std::to_string(std::stoi(formatNow("%d"))) + formatNow(" %H:%M:%S GMT%z %Y");
}

std::optional<long long> LocalDate::msSince(const std::string& text) {
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  std::tm date{};
  int hhmm = 0;
  if (!(stream >> std::get_time(&date, "%a %b %d %H:%M:%S GMT") >> hhmm >> std::get_time(&date, "%Y"))) return {};
  // The offset is read as a decimal number: +0530 gives 530, so 5 * 60 + 30 minutes, or 19800
  // seconds. Division and remainder both keep the sign, so -0330 gives -12600.
  const long long offset = (hhmm / 100 * 60LL + hhmm % 100) * 60;
  // timegm() reads the local fields as UTC, so taking off the offset gives the true epoch. A text
  // that lies in the future gives a negative result.
  return deviceClock().epochMs() - (timegm(&date) - offset) * 1000;
}
