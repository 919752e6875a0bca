/*
 * Checks the desktop platform's parts against the real system: a started program, a folder lock
 * and an audio device, with the fake platform lending its log, temporary storage and clock. What
 * happens in another process or thread is observed through a pipe or atomic counters. The fake's
 * silent audio runs on a clock moved by hand and can be checked to the sample, whereas SdlAudio
 * runs in real time and is polled within time limits.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/desktop/FolderLock.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SystemUrlOpener.h"
#include "platform/fake/FakePlatform.h"

namespace {

TEST(SystemUrlOpener, PassesTheAddressUntouchedAndOnlyWithAHost) {
  platform::FakePlatform machine;
  const std::string program = machine.paths.storage + "/opener", pipe = machine.paths.storage + "/pipe";
  // The script writes its argument count and its first argument, so an address split at a space
  // would show as a count above 1.
  std::ofstream(program) << "#!/bin/sh\nprintf '%s %s\\n' $# \"$1\" > '" << pipe << "'\n";
  ASSERT_EQ(chmod(program.c_str(), S_IRWXU), 0);
  // Opening a pipe to read waits for a writer, so the read below needs no polling for the started
  // program.
  ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
  platform::SystemUrlOpener opener(machine.log(), program);

  for (const char* refused : {"", "https:///privacy", "https://", "https://:443/", "--help", "-x://a", "/etc/passwd"}) {
    opener.open(refused);
  }
  ASSERT_EQ(machine.log().count("not opened"), 7);

  opener.open("https://example.test/?a=$(id) b;c");
  // Still the seven refusals: an address that is opened logs nothing.
  ASSERT_EQ(machine.log().lines.size(), 7u) << machine.log().lines.back();
  std::string arguments;
  std::getline(std::ifstream(pipe), arguments);
  EXPECT_EQ(arguments, "1 https://example.test/?a=$(id) b;c");
}

TEST(FolderLock, AdmitsOneGameAtATime) {
  const platform::FakePlatform machine;
  const auto enter = [&] { return platform::FolderLock(machine.paths.storage); };
  {
    const auto first = enter();
    // The second lock is tried while the first is alive; once the scope ends, the folder can be
    // entered again.
    EXPECT_THROW(enter(), std::runtime_error);
  }
  EXPECT_NO_THROW(enter());
}

TEST(SilentAudio, PullsExactlyByTheClockFromWhenItHasAListener) {
  platform::FakePlatform machine;
  // These five seconds pass before there is a listener and must not be made up for later.
  machine.clock().advance(5000);
  machine.poll();

  size_t samples = 0;
  machine.audio().setSource([&](std::span<float> buffer) {
    samples += buffer.size();
    return true;
  });
  machine.audio().listener = [](std::span<const float>) {};
  // The steps add up to 1000 ms, so 44100 pairs of floats are due. 41 ms alone are 1808.1 pairs:
  // fractions must carry over from poll to poll.
  for (const int ms : {1, 41, 42, 916}) {
    machine.clock().advance(ms);
    machine.poll();
  }
  EXPECT_EQ(samples, 44100u * 2);
}

/// Away, the device stops pulling once nothing is left to be heard, and only then; a sound to be heard or the game's
/// return starts it again.
TEST(SdlAudio, AwayItStopsOnceNothingIsLeftToBeHeard) {
  using namespace std::chrono_literals;
  // Set before the device is made, since SDL reads it when it chooses its driver; the dummy one
  // needs no sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::FakePlatform machine;
  platform::SdlAudio audio(machine.log());
  std::atomic<int> pulls = 0;
  std::atomic<bool> sounding = true;
  audio.setSource([&](std::span<float>) {
    ++pulls;
    return sounding.load();
  });
  // Whether the device still pulls, polled as the host polls it: given a second, however busy the machine.
  const auto pulling = [&] {
    const int before = pulls;
    for (int waited = 0; waited < 100 && pulls < before + 3; ++waited) {
      audio.poll();
      std::this_thread::sleep_for(10ms);
    }
    return pulls >= before + 3;
  };
  // Stopped: no pull in the last half second of ten, polled all along.
  const auto stopped = [&] {
    int last = pulls;
    for (auto still = 0ms, waited = 0ms; waited < 10s; waited += 50ms) {
      audio.poll();
      std::this_thread::sleep_for(50ms);
      // A pull starts the count again, so ten quiet intervals of 50 ms in a row are needed.
      still = pulls == last ? still + 50ms : 0ms;
      if (still >= 500ms) return true;
      last = pulls;
    }
    return false;
  };

  ASSERT_TRUE(pulling());
  audio.setAway(true);
  EXPECT_TRUE(pulling()) << "a sound is still heard";
  audio.setAway(false);
  sounding = false;
  EXPECT_TRUE(pulling()) << "the game is in the foreground";
  audio.setAway(true);
  EXPECT_TRUE(stopped());
  // Set before the device is woken, so that its first pull already finds a sound.
  sounding = true;
  audio.awaken();
  EXPECT_TRUE(pulling());
  sounding = false;
  EXPECT_TRUE(stopped());
  audio.setAway(false);
  EXPECT_TRUE(pulling());
  EXPECT_EQ(machine.log().lines.size(), 0u);
  // The source refers to counters declared after the device, which are destroyed before it; it
  // must be gone by then.
  audio.setSource({});
}

}  // namespace
