// What differs between two surveys of a screen is found entry by entry, among as many entries as a busy stage has.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "runtime/Survey.h"

using runtime::Rect;
using runtime::Survey;

namespace {

constexpr int TILE = Survey::TILE, COLUMNS = 40, ROWS = 60;
constexpr std::uint64_t GONE = ~0ULL;
const Rect SCREEN{0, 0, 640, 1120};

Rect tileAt(int number) { return {1.0 * TILE * (number % COLUMNS), 1.0 * TILE * (number / COLUMNS), TILE, TILE}; }

/// An object on each tile of most of the screen, in rows, as a person's cells are, their serials far apart in their
/// high bits and alike in their low ones; `change` may change them, or leave one out with GONE.
Survey surveyed(
    const std::function<void(std::vector<std::uint64_t>& objects, std::vector<std::uint64_t>& states)>& change) {
  std::vector<std::uint64_t> objects, states;
  for (int number = 0; number < COLUMNS * ROWS; ++number) {
    objects.push_back(static_cast<std::uint64_t>(number) << 40);
    states.push_back(7);
  }
  change(objects, states);
  Survey survey(SCREEN);
  for (size_t number = 0; number < objects.size(); ++number) {
    if (objects[number] != GONE) survey.addInPlace(objects[number], states[number], tileAt(number), false);
  }
  return survey;
}

TEST(SurveyTest, OnlyWhatChangedCameOrWentAmongThousandsOfEntriesIsRedrawn) {
  const Survey before = surveyed([](auto&, auto&) {});
  struct Case {
    const char* what;
    std::function<void(std::vector<std::uint64_t>&, std::vector<std::uint64_t>&)> change;
    std::vector<Rect> redrawn;
  };
  const std::vector<Case> cases = {
      {"nothing", [](auto&, auto&) {}, {}},
      {"a changed entry", [](auto&, auto& states) { states[1234] = 8; }, {tileAt(1234)}},
      {"the last entry gone", [](auto& objects, auto&) { objects.back() = GONE; }, {tileAt(COLUMNS * ROWS - 1)}},
      {"a new object", [](auto& objects, auto&) { objects[77] = 77; }, {tileAt(77)}},
      {"two that changed places",
       [](auto& objects, auto&) { std::swap(objects[5], objects[6]); },
       {{5.0 * TILE, 0, 2.0 * TILE, TILE}}},
  };
  for (const Case& each : cases) {
    const Survey after = surveyed(each.change);
    EXPECT_EQ(runtime::changedBetween(before, after, SCREEN), each.redrawn) << each.what;
  }
}

}  // namespace
