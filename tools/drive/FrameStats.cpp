/*
 * Draws the session's screen after each tick, gathers what each frame cost, and sums that up as
 * medians, percentiles and a share of the screen redrawn. The work hangs on two of the session's
 * signals: beforeFrame starts the clocks, and onFrame draws, reads them and then waits as the pace
 * asks. Now and then the screen, built up from changes, is compared with a whole drawing of the
 * same moment to find parts that were not redrawn as they should be.
 */
#include "drive/FrameStats.h"

#include "runtime/RasterCache.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace drive {

namespace {

double realMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double cpuMsOfProcess() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double pixelsPerUnit(Session& session) {
  return session.machine.device.window.width / session.world().visibleArea().width;
}

}  // namespace

// Row offsets come from the first picture's stride and serve for both, so the two must be alike in
// size and stride.
Difference compare(const runtime::Pixels& drawn, const runtime::Pixels& whole, int tolerance) {
  Difference found;
  const unsigned char *one = drawn.data(), *other = whole.data();
  const auto pixel = [&](int x, int y) {
    std::uint32_t value;
    std::memcpy(&value, other + static_cast<size_t>(y) * whole.stride() + x * 4, sizeof value);
    return value;
  };
  // Smoothing that comes out a step otherwise is found only where colours meet.
  const auto flat = [&](int x, int y) {
    const std::uint32_t middle = pixel(x, y);
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, whole.height() - 1); ++row) {
      for (int column = std::max(x - 1, 0); column <= std::min(x + 1, whole.width() - 1); ++column) {
        if (pixel(column, row) != middle) return false;
      }
    }
    return true;
  };
  for (int y = 0; y < drawn.height(); ++y) {
    const size_t row = static_cast<size_t>(y) * drawn.stride();
    // Equal rows are the usual case, and skipping them whole avoids looking at each pixel.
    if (std::memcmp(one + row, other + row, drawn.width() * 4) == 0) continue;
    for (int x = 0; x < drawn.width(); ++x) {
      int most = 0;
      for (int channel = 0; channel < 4; ++channel) {
        const size_t at = row + x * 4 + channel;
        most = std::max(most, std::abs(one[at] - other[at]));
      }
      // With a tolerance of 1, a difference of 1 passes beside an edge but counts in a flat area,
      // and a difference of 2 counts anywhere.
      if (most == 0 || (most <= tolerance && !flat(x, y))) continue;
      ++found.pixels;
      found.most = std::max(found.most, most);
      found.where = found.where.united({1.0 * x, 1.0 * y, 1, 1});
    }
  }
  return found;
}

FrameStats::FrameStats(Session& session, int checkEvery, Pace pace)
    : screen(session.picture(pixelsPerUnit(session))), whole(screen.width(), screen.height()), checkEvery(checkEvery) {
  // In play the first sight of a scene is drawn under its cover.
  session.app().draw(screen);
  session.beforeFrame.connect(life, [this] {
    startMs = realMs();
    startCpuMs = cpuMsOfProcess();
  });
  session.onFrame.connect(life, [this, &session, pace] {
    const double ticked = realMs() - startMs;
    session.app().draw(screen);
    ++drawn;
    // Read before any waiting, so the frame's time holds the tick and the drawing only.
    const double took = realMs() - startMs;
    if (pace == Pace::AsTheGame) {
      // The game on a screen sleeps till its next frame is due, while its threads paint ahead.
      const std::chrono::duration<double, std::milli> spare(1000.0 / Session::FRAMES_PER_SECOND - took);
      const auto longest = std::chrono::duration_cast<std::chrono::steady_clock::duration>(spare);
      // A frame that overran leaves a negative spare time. It becomes zero, and the frame is still
      // counted as unfinished if painting was left to do.
      if (!session.world().awaitPaintingAhead(std::max(longest, std::chrono::steady_clock::duration::zero())))
        ++unfinished;
    } else if (pace == Pace::Settled) {
      session.world().awaitPaintingAhead(std::chrono::hours(1));
    }
    if (onDrawn) onDrawn(session.frameCount(), screen);
    // Read after the wait and after onDrawn, so the processor time takes in both, unlike the time
    // on the clock.
    const double tookCpu = cpuMsOfProcess() - startCpuMs;
    if (!leftOut || !leftOut()) {
      frameMs.push_back(took);
      cpuMs.push_back(tookCpu);
      double pixels = 0;
      for (const auto& rect : session.world().changed()) pixels += rect.width * rect.height;
      redrawnPixels += pixels;
      if (onCounted)
        onCounted({session.frameCount(), took, ticked, tookCpu, pixels / (1.0 * screen.width() * screen.height())});
    }
    // Comes after the figures are taken, and the clocks start anew before the next frame, so
    // checking does not show in them. Frames left out of the count are checked too.
    if (this->checkEvery > 0 && session.frameCount() % this->checkEvery == 0) check(session);
  });
}

void FrameStats::check(Session& session) {
  // Drawn before the next frame, it meets the pictures' pixels and people's poses as the screen did.
  session.app().drawAgain(whole);
  ++checked;
  const Difference difference = compare(screen, whole, TOLERANCE);
  if (difference.pixels > 0) differing.push_back({session.frameCount(), difference});
}

// Takes a copy, as sorting must not disturb the frames' order. The place is rounded down: of 200
// values, rank 99 gives index 199 * 99 / 100 = 197, and rank 100 the last. Without values the
// result is 0.
double FrameStats::percentile(std::vector<double> values, int rank) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[(values.size() - 1) * rank / 100];
}

double FrameStats::redrawn() const {
  return frameMs.empty() ? 0 : redrawnPixels / (1.0 * screen.width() * screen.height() * frameMs.size());
}

std::string FrameStats::report() const {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::ostringstream line;
  // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives whole megabytes.
  line << std::fixed << std::setprecision(2) << "frames=" << frameMs.size() << " median_ms=" << percentile(50)
       << " p99_ms=" << percentile(99) << " max_ms=" << percentile(100) << " cpu_median_ms=" << cpuPercentile(50)
       << " cpu_p99_ms=" << cpuPercentile(99) << " redrawn=" << redrawn() << " rss_mb=" << usage.ru_maxrss / 1024;
  return line.str();
}

}  // namespace drive
