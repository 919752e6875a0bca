#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dromvel {

/// Helpers for UTF-8 texts.
class Str {
 public:
  /// Takes white space, ideographic spaces and vertical bars off both ends.
  static std::string trim(std::string_view str);
  /// Takes line breaks, spaces and ideographic spaces off both ends; tabs stay.
  static std::string trimLineBreaks(std::string_view str);
  /// Replaces CR LF, then LF CR, then CR, then LF.
  static std::string normalizeCRLF(std::string_view str, std::string_view replace = "\n");
  static std::string replaceAll(std::string_view str, std::string_view from, std::string_view to);
  /// The empty text has no pieces.
  static std::vector<std::string> split(std::string_view str, char separator);
  /// A longer number is not cut.
  static std::string zeroPadding(long long val, unsigned digit);
  /// With thousands separators.
  static std::string numberFormat(double val);
};

}  // namespace dromvel
