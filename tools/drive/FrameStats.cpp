#include "drive/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <sstream>

namespace drive {

namespace {

double realMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double pixelsPerUnit(Session& session) {
  return session.machine.device.window.width / session.world().visibleArea().width;
}

}  // namespace

FrameStats::FrameStats(Session& session) : screen(session.picture(pixelsPerUnit(session))) {
  // In play the first sight of a scene is drawn under its cover.
  session.app().draw(screen);
  session.beforeFrame.connect(life, [this] { startMs = realMs(); });
  session.onFrame.connect(life, [this, &session] {
    session.app().draw(screen);
    const double took = realMs() - startMs;
    if (!leftOut || !leftOut()) frameMs.push_back(took);
  });
}

double FrameStats::percentile(int rank) const {
  auto sorted = frameMs;
  std::ranges::sort(sorted);
  return sorted.empty() ? 0 : sorted[(sorted.size() - 1) * rank / 100];
}

std::string FrameStats::report() const {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::ostringstream line;
  line << std::fixed << std::setprecision(2) << "frames=" << frameMs.size() << " median_ms=" << percentile(50)
       << " p99_ms=" << percentile(99) << " max_ms=" << percentile(100) << " rss_mb=" << usage.ru_maxrss / 1024;
  return line.str();
}

}  // namespace drive
