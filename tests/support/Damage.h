#pragma once

#include <optional>
#include <source_location>
#include <string>

#include "drive/FrameStats.h"
#include "support/Tourist.h"

/// Plays while the screen is drawn again only where it changed, and every few frames compares it with a whole
/// drawing of the same moment.
class DamageTest : public Tourist {
 public:
  /// Frames between comparisons, and how many at least are compared in a test: frames in which a picture is
  /// stretched while it moves, or is painted before its pixels are remembered, are not.
  static constexpr int EVERY = 2, ENOUGH = 3;

  /// Makes "Damage.<tag>" once for each row: its clear route and its first bad one, or its bonus game to the trophy.
  static void add(const std::string& tag, std::source_location place);

  void TestBody() override {}
  /// Watches the screen from now on.
  void watch() { stats.emplace(*this, EVERY); }
  void expectSameAsWhole(const std::string& what);
  void TearDown() override { EXPECT_GE(compared, ENOUGH); }

 private:
  std::optional<drive::FrameStats> stats;
  int compared = 0;
};
