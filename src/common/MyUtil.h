#pragma once

#include <string>
#include <string_view>
#include <vector>

class MyUtil {
 public:
  using Table = std::vector<std::vector<std::string>>;

  /// Splits a text into rows at its line breaks and into cells at `kugiri`, both counted from 0. The text and each
  /// row are trimmed; the first empty row ends the table, and the first empty cell its row.
  static Table textFieldToArrayArray(std::string_view text, char kugiri);
  /// Both ends are included.
  static int xGetRandom(int nMin, int nMax);
  static void webOpen(const std::string& url);
  /// Makes the digits full-width.
  static std::string Han2Zen(std::string_view str);
};
