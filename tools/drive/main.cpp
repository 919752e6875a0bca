/*
 * A command-line program that plays steps through the game and reports how it went. main() reads
 * the options and calls play(), which sets up the machine, starts the game, hooks the measurements
 * and the contact sheet onto its frames, and runs the steps. Failures travel as exceptions up to
 * attempt() or as false results of the comparisons. The driver belongs to main(), so its log and
 * summary can still be read when play() has ended or thrown.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "Main.h"
#include "drive/ContactSheet.h"
#include "drive/Driver.h"
#include "drive/FrameStats.h"
#include "lib/Loading.h"
#include "system/SceneController.h"

namespace {

// A step that waits in vain would fill page after page.
constexpr int LONG_STEP_FRAMES = 600, LONG_STEP_THINNING = 20;

// An empty text, an empty screen or a checkEvery of 0 means that the option was not given.
struct Options {
  std::string stage, saveFolder, sheet, steps, frames, framesLike;
  unsigned seed = 1;
  std::vector<int> screen;
  int sheetInterval = 12, checkEvery = 0;
  bool stats = false, log = false, transfer = false, unsettled = false;
};

void declare(CLI::App& command, Options& options) {
  command.add_option("steps", options.steps, "Separated by semicolons; see docs/driver.md");
  command.add_option("--stage", options.stage, "Start in this stage, past its cut-in")->type_name("TAG");
  command.add_option("--save-dir", options.saveFolder, "Keep the save here (default: a fresh one)")->type_name("DIR");
  command.add_option("--seed", options.seed, "Of the game's random numbers, and the monkey's")->capture_default_str();
  // 1080x1920 is split at the x into exactly two numbers, each from 100 to 10000.
  command.add_option("--screen", options.screen, "A phone of this size in place of the desktop")
      ->delimiter('x')
      ->expected(2)
      ->allow_extra_args(false)
      ->check(CLI::Range(100, 10000))
      ->option_text("WxH");
  command.add_option("--sheet", options.sheet, "Save a contact sheet of the run")->type_name("FILE.png");
  command.add_option("--every", options.sheetInterval, "Frames between the sheet's pictures")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  command.add_flag("--stats", options.stats, "Draw every frame, and print frame times and memory");
  command
      .add_option("--check-damage", options.checkEvery,
                  "Draw every frame, and every N compare it with a whole drawing; differing ones fail the run")
      ->type_name("N")
      ->check(CLI::PositiveNumber);
  command
      .add_option("--frames", options.frames,
                  "Draw every frame, with all painted ahead finished between frames, and save each as DIR/N.png")
      ->type_name("DIR");
  command
      .add_option(
          "--frames-like", options.framesLike,
          "As --frames, but compare each with DIR/N.png of an earlier run; differing ones fail the run, and are saved "
          "beside it as N-again.png")
      ->type_name("DIR");
  command.add_flag("--unsettled", options.unsettled,
                   "With --frames or --frames-like, each frame follows the one before at once, before all that it had "
                   "painted ahead may be done");
  command.add_flag("--log", options.log, "Print the game's log");
  command.add_flag("--transfer", options.transfer, "As the game's own option");
}

void setUp(platform::FakePlatform& machine, const Options& options) {
  machine.setSeed(options.seed);
  machine.settings.transfer = options.transfer;
  if (!options.screen.empty()) {
    machine.setOs(platform::Os::Android);
    machine.setScreen({options.screen[0], options.screen[1]});
  }
  if (!options.saveFolder.empty()) {
    // canonical() fails on a path that does not exist, so the folder is made first.
    std::filesystem::create_directories(options.saveFolder);
    machine.paths.storage = std::filesystem::canonical(options.saveFolder);
  }
}

// Prints what went wrong and turns it into false, so that the caller can go on to write its
// results.
bool attempt(const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    std::cerr << "tamrick-drive: " << error.what() << '\n';
    return false;
  }
}

/// Each frame as an earlier run saved it: where it differs, by any step, and whether it is missing.
struct FramesLike {
  std::string folder;
  int compared = 0;
  std::vector<std::pair<long long, drive::Difference>> differing;
  // Also holds the frames whose earlier picture has another size; none of these are counted in
  // compared.
  std::vector<long long> missing;

  void see(long long frame, const runtime::Pixels& screen) {
    const auto earlier = runtime::Pixels::readPng(folder + '/' + std::to_string(frame) + ".png");
    if (!earlier || earlier->width() != screen.width() || earlier->height() != screen.height()) {
      missing.push_back(frame);
      return;
    }
    ++compared;
    if (const auto difference = drive::compare(screen, *earlier, 0); difference.pixels > 0) {
      differing.emplace_back(frame, difference);
      // Beside the earlier one, to be looked at.
      screen.savePng(folder + '/' + std::to_string(frame) + "-again.png");
    }
  }
  bool report() const {
    for (const auto& [frame, difference] : differing) {
      const auto& where = difference.where;
      std::cerr << "tamrick-drive: frame " << frame << " differs from the earlier run in " << difference.pixels
                << " pixels, by up to " << difference.most << ", within " << where.x << ',' << where.y << ' '
                << where.width << 'x' << where.height << '\n';
    }
    if (!missing.empty())
      std::cerr << "tamrick-drive: " << missing.size() << " frames, the first " << missing.front()
                << ", are not in the earlier run\n";
    std::cout << "frames_compared=" << compared << " differing=" << differing.size() << '\n';
    // A frame missing from the earlier run fails this one just as a differing frame does.
    return differing.empty() && missing.empty();
  }
};

// Prints at most five of the differing frames, yet a single one makes the result false. The line
// of figures appears only if frames were checked.
bool sameWhenWhole(const drive::FrameStats& stats) {
  constexpr size_t SHOWN = 5;
  const auto& differing = stats.mismatches();
  for (size_t i = 0; i < std::min(differing.size(), SHOWN); ++i) {
    const auto& [frame, difference] = differing[i];
    const auto& where = difference.where;
    std::cerr << "tamrick-drive: frame " << frame << " differs from a whole drawing in " << difference.pixels
              << " pixels, by up to " << difference.most << ", within " << where.x << ',' << where.y << ' '
              << where.width << 'x' << where.height << '\n';
  }
  if (stats.framesChecked() > 0) {
    std::cout << "damage_checked=" << stats.framesChecked() << " differing=" << differing.size() << '\n';
  }
  return differing.empty();
}

/// The sheet and the figures are written also when a step fails: that is when they are needed most.
bool play(drive::Driver& driver, const Options& options) {
  // Seed, system, screen and save folder have to be in place before the game starts.
  setUp(driver.machine, options);
  // The frames of the stage's loading and cut-in, and any under the loading cover, are drawn as the game draws them,
  // but not counted: the player does not see them.
  std::optional<drive::FrameStats> stats;
  // The leftOut function below reads this by reference, so frames are left out until the start-up
  // is over and it turns true.
  bool counting = false;
  FramesLike like{options.framesLike};
  const bool framed = !options.frames.empty() || !options.framesLike.empty();
  if (!options.frames.empty()) std::filesystem::create_directories(options.frames);
  // A function, because the moment differs: right after start() without a stage, or when
  // startInStage() calls it.
  const auto measure = [&] {
    if (!options.stats && options.checkEvery == 0 && !framed) return;
    // Saved or compared frames use the settled pace unless --unsettled is given; timing and damage
    // checks alone run back to back.
    stats.emplace(
        driver, options.checkEvery,
        framed && !options.unsettled ? drive::FrameStats::Pace::Settled : drive::FrameStats::Pace::BackToBack);
    if (!options.frames.empty()) {
      stats->onDrawn = [&](long long frame, const runtime::Pixels& screen) {
        if (!screen.savePng(options.frames + '/' + std::to_string(frame) + ".png"))
          throw std::runtime_error("cannot write into " + options.frames);
      };
    } else if (framed) {
      stats->onDrawn = [&](long long frame, const runtime::Pixels& screen) { like.see(frame, screen); };
    }
    stats->leftOut = [&] { return !counting || driver.main().sceneController->loading->isShown(); };
  };
  if (options.stage.empty()) {
    driver.start();
    measure();
  } else {
    driver.startInStage(options.stage, measure);
  }
  counting = true;

  drive::ContactSheet sheet(options.sheet);
  // first is taken once, here, so the sheet counts from the end of the start-up and not from the
  // session's first frame.
  const auto frame = [&, first = driver.frameCount()] { return driver.frameCount() - first; };
  const auto addPicture = [&] {
    if (!options.sheet.empty()) sheet.add(driver, std::to_string(frame()) + "  " + driver.currentStep());
  };
  // Declared after the sheet and the functions that the handler uses, so it is destroyed before
  // them. The driver itself outlives this call.
  const platform::Lifetime recording;
  driver.onFrame.connect(recording, [&] {
    // With the default interval of 12 a picture comes every half second of game time; past 600
    // frames in one step it comes every 240 frames, or ten seconds.
    const int thinning = driver.framesInStep() > LONG_STEP_FRAMES ? LONG_STEP_THINNING : 1;
    if (frame() % (options.sheetInterval * thinning) == 0) addPicture();
  });

  // The handler runs only after a frame, so the starting picture is added by hand.
  addPicture();
  // Caught here and not only in main(), so that the code below still runs after a failed step.
  const bool done = attempt([&] { driver.run(options.steps); });
  addPicture();
  for (const auto& file : sheet.finish()) std::cout << "sheet " << file << '\n';
  if (stats && options.stats) std::cout << stats->report() << '\n';
  driver.quit();
  // Worked out before the results are combined, since && would skip its report after a failed
  // step.
  const bool alike = options.framesLike.empty() || like.report();
  return done && (!stats || sameWhenWhole(*stats)) && alike;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App command("Plays the real game without a window, on a fake clock, through pointer events.", "tamrick-drive");
  declare(command, options);
  // The macro returns from main() on a bad option or on --help, before a driver exists.
  CLI11_PARSE(command, argc, argv);

  drive::Driver driver;
  bool done = false;
  // done stays false if play() throws, so the result of attempt() is not needed.
  attempt([&] { done = play(driver, options); });
  // The log goes to standard error, apart from the figures and the summary on standard output.
  if (options.log) {
    for (const auto& line : driver.machine.log().lines) std::cerr << line << '\n';
  }
  std::cout << driver.summary() << '\n';
  return done ? EXIT_SUCCESS : EXIT_FAILURE;
}
