// Measures the game on this machine, and prints the tables of docs/speed.md.
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Main.h"
#include "Tables.h"
#include "drive/FrameStats.h"
#include "lib/Loading.h"
#include "platform/AudioOut.h"
#include "platform/Paths.h"
#include "runtime/Figure.h"
#include "stage/STAGE_BASE.h"
#include "support/Tourist.h"
#include "system/SceneController.h"

namespace {

constexpr platform::PixelSize SMALL{640, 1120}, LARGE{1080, 1890};
/// Where each frame counted is written, if anywhere.
std::FILE* frameLog = nullptr;
/// Frames between comparisons of the screen with a whole drawing.
constexpr int CHECK_EVERY = 8;
int compared = 0, differing = 0;
/// How one frame follows the next on the real clock.
drive::FrameStats::Pace pace = drive::FrameStats::Pace::AsTheGame;
long long framesAheadUnfinished = 0;

class Subject : public Tourist {
 public:
  explicit Subject(platform::PixelSize screen = SMALL) : size(screen) {
    if (screen.width == SMALL.width) return;
    machine.setOs(platform::Os::Android);
    machine.setScreen(screen);
  }
  void TestBody() override {}
  /// Runs the steps, which the log of frames names.
  void run(const std::string& steps) {
    step = steps;
    Tourist::run(steps);
  }
  /// Writes each frame that `stats` counts to the log of frames, if there is one.
  void logFrames(drive::FrameStats& stats, const std::string& row) {
    if (!frameLog) return;
    stats.onCounted = [this, row](const drive::FrameStats::Frame& frame) {
      std::fprintf(frameLog, "%s\t%dx%d\t%lld\t%.2f\t%.2f\t%.2f\t%.3f\t%s\n", row.c_str(), size.width, size.height,
                   frame.number, frame.ms, frame.tickMs, frame.cpuMs, frame.redrawn, step.c_str());
    };
  }

 private:
  platform::PixelSize size;
  std::string step;
};

double millisecondsFor(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

long residentMb() {
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * sysconf(_SC_PAGESIZE) >> 20;
}

void printTimes(const drive::FrameStats& stats, const std::string& what, platform::PixelSize screen) {
  std::printf(" %.1f | %.1f | %.0f | %.1f | %.1f | %.0f %% |", stats.percentile(50), stats.percentile(99),
              stats.percentile(100), stats.cpuPercentile(50), stats.cpuPercentile(99), 100 * stats.redrawn());
  compared += stats.framesChecked();
  framesAheadUnfinished += stats.framesAheadUnfinished();
  for (const auto& [frame, difference] : stats.mismatches()) {
    ++differing;
    const runtime::Rect& where = difference.where;
    std::fprintf(
        stderr,
        "%s at %d x %d: frame %lld differs from a whole drawing in %d pixels, by up to %d, within %g,%g %gx%g\n",
        what.c_str(), screen.width, screen.height, frame, difference.pixels, difference.most, where.x, where.y,
        where.width, where.height);
  }
}

/// Scenes are built under the loading cover, where a long frame does not show.
void timeUncovered(Subject& subject, const std::string& row, const std::string& what, platform::PixelSize screen,
                   const std::function<void()>& play) {
  drive::FrameStats stats(subject, CHECK_EVERY, pace);
  stats.leftOut = [&] { return subject.main().sceneController->loading->isShown(); };
  subject.logFrames(stats, row);
  play();
  printTimes(stats, what, screen);
}

void measureStart() {
  Subject subject;
  std::printf("Start to first drawn frame: %.0f ms\n\n", millisecondsFor([&] {
                subject.start();
                subject.frames(1);
                subject.picture();
              }));
}

void measureCrowd() {
  std::printf("| (a furnished room, eight moving people) | |");
  for (const auto screen : {SMALL, LARGE}) {
    Subject subject(screen);
    subject.start();
    // The game makes its title first, under its cover.
    subject.run("wait 120");
    subject.main().hide();
    // A room that comes in all at once has its pictures painted ahead, as the game's do.
    const auto room = subject.world().root().add<runtime::Clip>(subject.world().library().timeline("busyClassroom"));
    room->hide();
    subject.world().paintAhead(*room);
    drive::FrameStats stats(subject, CHECK_EVERY, pace);
    stats.leftOut = [&] { return !room->shown(); };
    subject.logFrames(stats, "crowd");
    subject.frames(24);
    room->show();
    subject.frames(600);
    printTimes(stats, "the furnished room", screen);
  }
  std::puts("");
}

void measureStage(const std::string& tag, int row) {
  // The machine's speed varies: the middle of three games, each of which makes the stage for the first time.
  std::vector<double> loads;
  for (int game = 0; game < 3; ++game) {
    Subject subject;
    subject.startInScene(SceneClass::TitleScene);
    loads.push_back(millisecondsFor([&] { STAGE_BASE::create(tag); }));
  }
  std::ranges::sort(loads);
  std::printf("| %s | %.0f |", tag.c_str(), loads[1]);
  for (const auto screen : {SMALL, LARGE}) {
    Subject subject(screen);
    const bool bonus = BonusPlays::all().contains(tag);
    subject.start();
    if (!bonus) subject.machine.setSeed(Tourist::clearRoute(tag).seed);
    timeUncovered(subject, tag, tag, screen, [&] {
      subject.startInStage(tag);
      bonus ? subject.earnTrophy(tag, row) : subject.run(Tourist::clearRoute(tag).steps);
      subject.seconds(4);
    });
  }
  std::puts("");
  std::fflush(stdout);
}

void measureMenus() {
  std::printf("| (title, every select and album page, popups) | |");
  for (const auto screen : {SMALL, LARGE}) {
    Subject subject(screen);
    subject.playEverything();
    subject.restart();
    timeUncovered(subject, "menus", "the menus", screen, [&] {
      subject.run("wait 120; tap _startHitAreaBtn");
      subject.settleOnSelect();
      for (int page = 12; page >= 1; --page) subject.run("tap _footerMC._pageMC" + std::to_string(page) + "; wait 30");
      subject.run("tap _seriesBtn; wait 20; tap YelmoraPop._closeBtn; wait 20; tap _stickerBtn");
      subject.untilScene(SceneClass::StickerScene);
      subject.run("tap _page1._stickerMC2; wait 20; tap _stickerPop._rightBtn; wait 20; tap 320,80; wait 20");
      for (int page = 2; page <= 8; ++page) subject.run("tap _footerMC._pageMC" + std::to_string(page) + "; wait 30");
    });
  }
  std::puts("");
}

/// A sound is heard at the device's next pull, once the audio thread has opened its file and decoded a block; a short
/// sound heard before is mixed from the samples kept. The game's thread opens a file only the first time, to learn
/// its length.
void measureSoundStart() {
  constexpr int DEVICE_BLOCK = 512;
  double slowestOpen = 0, slowestStart = 0;
  for (const auto& file : std::filesystem::directory_iterator(platform::Paths::findData() + "/sound")) {
    if (file.path().extension() != ".ogg") continue;
    OggVorbis_File sound{};
    const double open = millisecondsFor([&] { ov_fopen(file.path().c_str(), &sound); });
    const double decode = millisecondsFor([&] {
      float** channels = nullptr;
      int section = 0;
      for (long read = 0, got = 1; read < DEVICE_BLOCK && got > 0; read += got) {
        got = ov_read_float(&sound, &channels, static_cast<int>(DEVICE_BLOCK - read), &section);
      }
    });
    ov_clear(&sound);
    slowestOpen = std::max(slowestOpen, open);
    slowestStart = std::max(slowestStart, open + decode);
  }
  std::printf(
      "A sound's start: at most %.1f ms to open its file and decode a block, plus the device's block of %.1f "
      "ms; the first use of a sound holds the game's thread for at most %.1f ms\n\n",
      slowestStart, 1000.0 * DEVICE_BLOCK / platform::AudioOut::SAMPLE_RATE, slowestOpen);
}

void measureMemory() {
  Subject subject;
  const runtime::Pixels screen = (subject.start(), subject.picture());
  const platform::Lifetime drawing;
  subject.onFrame.connect(drawing, [&] {
    if (subject.frameCount() % 24 < 2) subject.app().draw(screen);
  });
  subject.playEverything();
  std::printf("Resident memory after a whole play-through: %ld MB\nAfter further scene switches:", residentMb());
  for (int switches = 2; switches <= 300; switches += 2) {
    subject.enterRow(1 + switches / 2 % 5);
    subject.run("tap _menuBtn; tap MenuPop._stageBtn");
    subject.settleOnSelect();
    if (switches % 100 == 0) std::printf(" %d: %ld MB;", switches, residentMb());
  }
  std::puts("\n");
}

}  // namespace

/// With tags as arguments, measures just those stages, and the crowd; `menus` and `crowd` name those rows. With
/// `--frames FILE` first, writes each frame counted to FILE, a line of tab-separated fields: the row, the screen, the
/// frame's number, its milliseconds on the clock, of them the tick's, its milliseconds of the processor, the share of
/// the screen drawn again and the steps it was played in. Frames are paced as the game paces them on a screen, unless
/// `--back-to-back` comes first: then each frame begins as soon as the one before is drawn.
int main(int argc, char** argv) try {
  std::vector<std::string> wanted(argv + 1, argv + argc);
  for (bool options = true; options && !wanted.empty();) {
    if (wanted.front() == "--back-to-back") {
      pace = drive::FrameStats::Pace::BackToBack;
      wanted.erase(wanted.begin());
    } else if (wanted.size() >= 2 && wanted.front() == "--frames") {
      frameLog = std::fopen(wanted[1].c_str(), "w");
      if (!frameLog) throw std::runtime_error("cannot write " + wanted[1]);
      wanted.erase(wanted.begin(), wanted.begin() + 2);
    } else {
      options = false;
    }
  }
  const auto asked = [&](const char* row) { return wanted.empty() || std::ranges::count(wanted, row) > 0; };
  const bool rowsNamed = std::ranges::count(wanted, "menus") + std::ranges::count(wanted, "crowd") > 0;
  measureStart();
  measureSoundStart();
  if (wanted.empty()) measureMemory();
  std::puts(
      "| Stage | Load | 640 x 1120: median | p99 | worst | CPU median | CPU p99 | redrawn | 1080 x 1890: median | p99 "
      "| worst | CPU median | CPU p99 | redrawn |\n|---|---|---|---|---|---|---|---|---|---|---|---|---|---|");
  if (asked("crowd") || !rowsNamed) measureCrowd();
  if (asked("menus")) measureMenus();
  std::vector<std::string> tags;
  {
    Subject subject;
    subject.start();
    Tables& tables = *subject.main()._tables;
    for (int row = 1; row <= tables.getStageNum(); ++row) tags.push_back(tables.getStageTag(row));
  }
  for (int row = 1; const std::string& tag : tags) {
    if (wanted.empty() || std::ranges::count(wanted, tag)) measureStage(tag, row);
    ++row;
  }
  const runtime::Figure::AheadCounts ahead = runtime::Figure::posesAhead();
  std::printf("\nPoses painted ahead for their next frame: %ld, taken by it: %ld\n", ahead.painted, ahead.drawn);
  if (pace == drive::FrameStats::Pace::AsTheGame) {
    std::printf("Frames whose time before the next ran out before all painted ahead was done: %lld\n",
                framesAheadUnfinished);
  }
  std::printf("Frames compared with a whole drawing: %d; differing: %d\n", compared, differing);
  if (frameLog) std::fclose(frameLog);
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
