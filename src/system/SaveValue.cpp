/*
 * Converts a value of any kind to a number, an integer, a truth value or a text, with the numeric
 * conversions all passing through toNumber(). Reading an absent list element or map key gives one
 * shared hole and adds nothing, whereas editing a list element creates it.
 */
#include "system/SaveValue.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
const SaveValue HOLE;

// Blank text is 0 and " +5 " is 5, but "12px" is NaN because the whole text has to be used up. A
// number too large for a double is NaN as well.
double readNumber(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(BLANKS);
  if (first == text.npos) return 0;
  text = text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
  // from_chars does not accept a leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? number : NOT_A_NUMBER;
}

std::string writeNumber(double number) {
  // Left to itself, to_chars would write 100000 as 1e+05.
  const bool plain = number == 0 || (std::abs(number) >= 1e-6 && std::abs(number) < 1e21);
  std::array<char, 40> text;
  // Replacing zero by a literal 0 drops the sign of -0, which would be written as "-0". The digits
  // are the fewest that read back as the same number.
  const auto end = std::to_chars(text.begin(), text.end(), number == 0 ? 0 : number,
                                 plain ? std::chars_format::fixed : std::chars_format::scientific);
  return {text.begin(), end.ptr};
}

}  // namespace

bool SaveValue::List::operator==(const List&) const = default;

// The kind counts too: the number 5 and the text "5" are unequal here.
bool SaveValue::operator==(const SaveValue& other) const { return value == other.value; }

double SaveValue::toNumber() const {
  if (isNumber()) return std::get<double>(value);
  if (isText()) return readNumber(std::get<std::string>(value));
  if (isBool()) return std::get<bool>(value);
  return isNull() ? 0 : NOT_A_NUMBER;
}

int SaveValue::toInt() const {
  const double number = toNumber();
  // Wraps at 32 bits: 4294967301 gives 5 and 4294967295 gives -1. The step through 64 bits is
  // needed because casting a double beyond the range of int is undefined.
  return std::isfinite(number) ? static_cast<int>(static_cast<std::int64_t>(std::fmod(number, 0x1p32))) : 0;
}

std::int64_t SaveValue::toInt64() const {
  const double number = toNumber();
  // NaN fails the comparison and gives 0, as do numbers that do not fit.
  return std::abs(number) < 0x1p63 ? static_cast<std::int64_t>(number) : 0;
}

bool SaveValue::toBool() const {
  // Any text with characters in it is true, even "0" and "false".
  if (isText()) return !std::get<std::string>(value).empty();
  return isList() || std::abs(toNumber()) > 0;
}

std::string SaveValue::toText() const {
  if (isText()) return std::get<std::string>(value);
  if (isNumber()) return writeNumber(std::get<double>(value));
  if (isBool()) return std::get<bool>(value) ? "true" : "false";
  return {};
}

const SaveValue& SaveValue::at(std::size_t index) const {
  return isList() && index < list()->items.size() ? list()->items[index] : HOLE;
}

SaveValue& SaveValue::edit(std::size_t index) {
  // A value of another kind is discarded for an empty list. Editing index 3 of that makes four
  // elements, the first three being holes.
  if (!isList()) value = List{};
  auto& items = list()->items;
  if (index >= items.size()) items.resize(index + 1);
  return items[index];
}

const SaveValue& SaveMap::get(std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? HOLE : found->second;
}
