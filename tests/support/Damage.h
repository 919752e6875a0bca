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
  /// Frames between comparisons, each of which draws the screen whole twice.
  static constexpr int EVERY = 4;

  /// Makes "Damage.<tag>" once for each row: its clear route and its first bad one, or its bonus game to the trophy;
  /// and "DamageLarge.<tag>", the same at 1080 x 1890, for a few rows.
  static void add(const std::string& tag, std::source_location place);

  void TestBody() override {}
  /// Watches the screen from now on.
  void watch() { stats.emplace(*this, EVERY); }
  void expectSameAsWhole(const std::string& what);
  /// Frames compared so far.
  int framesCompared() const { return compared; }

 private:
  std::optional<drive::FrameStats> stats;
  int compared = 0;
};
