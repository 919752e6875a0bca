/*
 * Reads the machine's clocks in milliseconds: a steady one counted from this object's making, and
 * the date, which jumps when it is set.
 */
#pragma once

#include <chrono>
#include <ctime>

#include "platform/Clock.h"

namespace platform {

class SystemClock : public Clock {
 public:
  long long monotonicMs() const override { return inMs(std::chrono::steady_clock::now() - start); }
  long long epochMs() const override { return inMs(std::chrono::system_clock::now().time_since_epoch()); }
  int utcOffsetSeconds(long long atEpochMs) const override {
    const std::time_t moment = atEpochMs / 1000;
    std::tm local{};
    // The offset in force at that moment, summer time included, or 0 if it cannot be worked out.
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
  }

 private:
  static long long inMs(std::chrono::nanoseconds time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
  }

  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

}  // namespace platform
