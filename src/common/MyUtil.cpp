/*
 * Small helpers that parse table text, draw random numbers, open links and widen digits.
 */
#include "common/MyUtil.h"

#include <algorithm>

#include "dromvel/utility/Random.h"
#include "dromvel/utility/Str.h"
#include "system/Utils/SysUtil.h"

using dromvel::Str;

MyUtil::Table MyUtil::textFieldToArrayArray(std::string_view text, char kugiri) {
  Table table;
  for (const auto& line : Str::split(Str::trim(Str::normalizeCRLF(text)), '\n')) {
    if (line.empty()) break;
    auto& cells = table.emplace_back(Str::split(Str::trim(line), kugiri));
    // With ',' as `kugiri`, "a,b,,c" keeps only "a" and "b". A row without an empty cell is left
    // whole.
    cells.erase(std::ranges::find(cells, ""), cells.end());
  }
  return table;
}

int MyUtil::xGetRandom(int nMin, int nMax) { return dromvel::Random::range(nMin, nMax); }

void MyUtil::webOpen(const std::string& url) { SysUtil::openUrl(url); }

std::string MyUtil::Han2Zen(std::string_view str) {
  constexpr const char* FULL_WIDTH[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::string result;
  for (const char c : str) {
    if (c >= '0' && c <= '9') {
      result += FULL_WIDTH[c - '0'];
    } else {
      // Bytes of a multi-byte UTF-8 character are never in '0' to '9', so such characters pass
      // through unchanged.
      result += c;
    }
  }
  return result;
}
