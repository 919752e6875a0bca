/*
 * Turns the flat text of a status event into a MaxEvent. `fromStatus` cuts the level at its commas
 * and files each item under the field whose key it contains; the revenue stays text until
 * `revenue` parses it.
 */
#include "jp/korvandell/max/MaxEvent.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>
#include <utility>

namespace jp::korvandell::max {
namespace {

constexpr std::string_view BLANKS = " \t\n\v\f\r";
constexpr std::pair<std::string_view, std::string MaxEvent::*> KEYS[] = {
    {"AdUnitID:", &MaxEvent::adUnitID},        {"AdNetworkName:", &MaxEvent::adNetworkName},
    {"Placement:", &MaxEvent::placement},      {"CreativeId:", &MaxEvent::creativeId},
    {"DspName:", &MaxEvent::dspName},          {"AdFormat:", &MaxEvent::adFormat},
    {"Revenue:", &MaxEvent::revenueText},      {"ErrorCode:", &MaxEvent::errorCode},
    {"ErrorMessage:", &MaxEvent::errorMessage}};

std::string_view trimmedStart(std::string_view text) {
  // An all-blank text gives npos, which the min turns into the size, as substr throws beyond the
  // end.
  return text.substr(std::min(text.find_first_not_of(BLANKS), text.size()));
}

// For an all-blank text npos + 1 wraps to 0, which leaves an empty text.
std::string_view trimmedEnd(std::string_view text) { return text.substr(0, text.find_last_not_of(BLANKS) + 1); }

}  // namespace

MaxEvent MaxEvent::fromStatus(const std::string& code, const std::string& level) {
  MaxEvent event{code};
  for (size_t start = 0; start < level.size();) {
    const size_t end = std::min(level.find(',', start), level.size());
    auto item = std::string_view(level).substr(start, end - start);
    // Only the blanks next to a comma go.
    if (start > 0) item = trimmedStart(item);
    if (end < level.size()) item = trimmedEnd(item);
    for (const auto& [key, field] : KEYS) {
      // Only the key is cut out, and text on both sides of it stays: "AdUnitID:abc" gives "abc",
      // "xAdUnitID:abc" gives "xabc".
      if (const size_t at = item.find(key); at != item.npos) event.*field = std::string(item).erase(at, key.size());
    }
    start = end + 1;
  }
  return event;
}

double MaxEvent::revenue() const {
  const auto text = trimmedStart(trimmedEnd(revenueText));
  if (text.empty()) return 0;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12abc" stops after "12" and so gives NaN.
  return error == std::errc{} && end == text.data() + text.size() ? value : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace jp::korvandell::max
