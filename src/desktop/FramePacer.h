#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

/// Says when frames are due. A little lateness is made up by ticking more than once between drawings; after a long
/// stall the game goes on from where it was, since the player saw nothing of that time.
class FramePacer {
 public:
  static constexpr int MOST_TICKS_AT_ONCE = 3;

  /// How many ticks to run now. None at a rate of 0.
  int takeDue(long long nowMs, double frameRate) {
    if (frameRate <= 0) {
      next.reset();
      return 0;
    }
    const double period = 1000 / frameRate;
    const double due = next.value_or(nowMs);
    if (nowMs < due) return 0;
    const int ticks = 1 + static_cast<int>((nowMs - due) / period);
    const bool stalled = ticks > MOST_TICKS_AT_ONCE;
    next = stalled ? nowMs + period : due + ticks * period;
    return std::min(ticks, MOST_TICKS_AT_ONCE);
  }

  /// Nothing while paused.
  std::optional<long long> nextDueMs() const {
    return next ? std::optional<long long>(std::ceil(*next)) : std::nullopt;
  }

 private:
  std::optional<double> next;
};
