#pragma once

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  /// Milliseconds since the application started. Never goes back.
  virtual long long monotonicMs() const = 0;
  /// Milliseconds since 1970-01-01 UTC. The player can set it back.
  virtual long long epochMs() const = 0;
  /// How far local time is ahead of UTC at a moment.
  virtual int utcOffsetSeconds(long long atEpochMs) const = 0;
};

}  // namespace platform
