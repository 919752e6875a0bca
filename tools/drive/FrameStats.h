#pragma once

#include <string>
#include <vector>

#include "drive/Session.h"

namespace drive {

/// Draws every frame of a session at its window's size, and times tick plus drawing on the real clock.
class FrameStats {
 public:
  explicit FrameStats(Session& session);
  /// Frames after which this is true are drawn but not counted.
  std::function<bool()> leftOut;
  /// The time that so many frames in a hundred stayed within.
  double percentile(int rank) const;
  /// As "frames=N median_ms=X p99_ms=X max_ms=X rss_mb=X", with the most memory that the process has held.
  std::string report() const;

 private:
  runtime::Pixels screen;
  std::vector<double> frameMs;
  double startMs = 0;
  platform::Lifetime life;
};

}  // namespace drive
