/*
 * Trims, replaces, splits and formats text, returning new strings and leaving the input as it was.
 * Both trims share one loop, and normalizeCRLF() is built on replaceAll().
 */
#include "dromvel/utility/Str.h"

#include <array>
#include <charconv>

namespace dromvel {

namespace {

constexpr std::string_view IDEOGRAPHIC_SPACE = "\u3000";
constexpr std::string_view DIGITS = "0123456789";

// The ideographic space takes three bytes in UTF-8, so it is matched whole; in the byte set it
// would tear other characters apart. Passes repeat until the length stays the same, since removing
// one kind can bare the other.
std::string trimmed(std::string_view str, std::string_view characters) {
  for (std::size_t before = 0; !str.empty() && str.size() != before;) {
    before = str.size();
    if (str.starts_with(IDEOGRAPHIC_SPACE)) str.remove_prefix(IDEOGRAPHIC_SPACE.size());
    if (str.ends_with(IDEOGRAPHIC_SPACE)) str.remove_suffix(IDEOGRAPHIC_SPACE.size());
    str.remove_prefix(std::min(str.find_first_not_of(characters), str.size()));
    str = str.substr(0, str.find_last_not_of(characters) + 1);
  }
  return std::string(str);
}

}  // namespace

std::string Str::trim(std::string_view str) { return trimmed(str, " \t\n\r\v\f|"); }

std::string Str::trimLineBreaks(std::string_view str) { return trimmed(str, " \n\r"); }

std::string Str::replaceAll(std::string_view str, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 forever. Inserted text is not searched again: replacing aa by
  // b in aaa gives ba.
  for (std::size_t at; !from.empty() && (at = str.find(from)) != str.npos; str.remove_prefix(at + from.size())) {
    result.append(str.substr(0, at)).append(to);
  }
  return result.append(str);
}

std::vector<std::string> Str::split(std::string_view str, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t at; (at = str.find(separator)) != str.npos; str.remove_prefix(at + 1)) {
    pieces.emplace_back(str.substr(0, at));
  }
  // A trailing separator leaves an empty last piece, so "a," split at the comma gives two.
  if (!pieces.empty() || !str.empty()) pieces.emplace_back(str);
  return pieces;
}

std::string Str::normalizeCRLF(std::string_view str, std::string_view replace) {
  std::string result(str);
  // Pairs go first so that they count as one break: CR LF replaced by a dash gives one dash, not
  // two.
  for (const char* lineBreak : {"\r\n", "\n\r", "\r", "\n"}) result = replaceAll(result, lineBreak, replace);
  return result;
}

std::string Str::zeroPadding(long long val, unsigned digit) {
  const std::string text = std::to_string(val);
  return text.size() < digit ? std::string(digit - text.size(), '0') + text : text;
}

std::string Str::numberFormat(double val) {
  std::array<char, 400> buffer;  // Room for any double in full.
  const std::string_view text(buffer.data(),
                              std::to_chars(buffer.begin(), buffer.end(), val, std::chars_format::fixed).ptr);
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    result += text[i];
    // Counts the digits from here to the end of the run, this one included. In 1234567 that is 7
    // at the 1 and 4 at the 4, so commas follow those two.
    const std::size_t run = std::min(text.find_first_not_of(DIGITS, i), text.size()) - i;
    if (run > 1 && run % 3 == 1) result += ',';
  }
  return result;
}

}  // namespace dromvel
