#pragma once

#include "platform/Clock.h"

namespace platform {

/// Moves only when it is told to. It starts at noon on 1 April 2025 in Japan.
class FakeClock : public Clock {
 public:
  long long monotonicMs() const override { return elapsed; }
  long long epochMs() const override { return epoch; }
  int utcOffsetSeconds(long long) const override { return utcOffset; }

  void advance(long long ms) {
    elapsed += ms;
    epoch += ms;
  }
  /// Sets the date alone, as a player can.
  void setEpochMs(long long ms) { epoch = ms; }

  int utcOffset = 9 * 3600;

 private:
  long long elapsed = 0;
  long long epoch = 1'743'476'400'000;
};

}  // namespace platform
