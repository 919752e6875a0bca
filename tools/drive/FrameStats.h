#pragma once

#include <string>
#include <vector>

#include "drive/Session.h"

namespace drive {

/// Where a drawing differs from a whole drawing of one size: by more than so many steps of 255 in a channel, or by
/// any step where the whole drawing has no edge, as each of the pixel's neighbours there is of its colour.
struct Difference {
  int pixels = 0;
  int most = 0;  ///< The largest difference in a channel.
  runtime::Rect where;
};
Difference compare(const runtime::Pixels& drawn, const runtime::Pixels& whole, int tolerance);

/// Draws every frame of a session at its window's size, as a screen does, and times tick plus drawing on the real
/// clock and in the processor time of all threads.
class FrameStats {
 public:
  /// How one frame follows another on the real clock. The session's clock, and so all that the game sees, moves on
  /// alike either way.
  enum class Pace {
    /// The next frame begins as soon as this one is drawn: work painted ahead for it may not be done by then.
    BackToBack,
    /// After each frame, untimed, the rest of the time that the game would have before its next frame passes, or less
    /// once all that it asked to have painted ahead is painted. What is done meanwhile is counted in the frame's
    /// processor time.
    AsTheGame,
    /// After each frame, untimed, all that it asked to have painted ahead is painted: what a frame shows then depends
    /// on the game alone, not on how far the threads that paint ahead got.
    Settled,
  };
  /// A frame drawn from what changed may differ from a whole drawing by a step in 255 in the odd smoothed edge: Cairo
  /// rounds a few of them otherwise where it draws them into a part of the screen that begins elsewhere.
  static constexpr int TOLERANCE = 1;

  /// With `checkEvery`, each so many frames also draws the whole screen again as it should now be, and compares
  /// (runtime::Runtime::drawAgain).
  explicit FrameStats(Session& session, int checkEvery = 0, Pace pace = Pace::BackToBack);
  /// Frames after which this is true are drawn but not counted.
  std::function<bool()> leftOut;
  /// A frame counted: its number in the session, its times on the clock, of the tick alone and in the processor, in
  /// milliseconds, and the share of the screen drawn again.
  struct Frame {
    long long number;
    double ms, tickMs, cpuMs, redrawn;
  };
  /// Called with each frame counted.
  std::function<void(const Frame&)> onCounted;
  /// Called with each frame drawn, counted or not: its number in the session and the screen.
  std::function<void(long long, const runtime::Pixels&)> onDrawn;
  /// The time that so many frames in a hundred stayed within.
  double percentile(int rank) const { return percentile(frameMs, rank); }
  double cpuPercentile(int rank) const { return percentile(cpuMs, rank); }
  /// The share of the screen drawn again, over the frames counted.
  double redrawn() const;
  /// As "frames=N median_ms=X p99_ms=X max_ms=X cpu_median_ms=X cpu_p99_ms=X redrawn=X rss_mb=X", with the most
  /// memory that the process has held.
  std::string report() const;

  struct Mismatch {
    long long frame;  ///< Of the session.
    Difference difference;
  };
  int framesChecked() const { return checked; }
  /// Frames drawn, counted or not.
  long long framesDrawn() const { return drawn; }
  /// Frames drawn at the game's pace after which the time before the next one ran out before all that was to be
  /// painted ahead was.
  long long framesAheadUnfinished() const { return unfinished; }
  /// The checked frames that differed from a whole drawing beyond the tolerance.
  const std::vector<Mismatch>& mismatches() const { return differing; }
  /// The screen, and the whole drawing of the last frame checked.
  const runtime::Pixels& screenPicture() const { return screen; }
  const runtime::Pixels& wholePicture() const { return whole; }

 private:
  static double percentile(std::vector<double> values, int rank);
  void check(Session& session);

  runtime::Pixels screen, whole;
  std::vector<double> frameMs, cpuMs;
  double redrawnPixels = 0;
  double startMs = 0, startCpuMs = 0;
  int checkEvery, checked = 0;
  long long drawn = 0, unfinished = 0;
  std::vector<Mismatch> differing;
  platform::Lifetime life;
};

}  // namespace drive
