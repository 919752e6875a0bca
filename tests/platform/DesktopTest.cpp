#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/desktop/FolderLock.h"
#include "platform/desktop/SystemUrlOpener.h"
#include "platform/fake/FakePlatform.h"

namespace {

TEST(SystemUrlOpener, PassesTheAddressUntouchedAndOnlyWithAHost) {
  platform::FakePlatform machine;
  const std::string program = machine.paths.storage + "/opener", pipe = machine.paths.storage + "/pipe";
  std::ofstream(program) << "#!/bin/sh\nprintf '%s %s\\n' $# \"$1\" > '" << pipe << "'\n";
  ASSERT_EQ(chmod(program.c_str(), S_IRWXU), 0);
  ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
  platform::SystemUrlOpener opener(machine.log(), program);

  for (const char* refused : {"", "https:///privacy", "https://", "https://:443/", "--help", "-x://a", "/etc/passwd"}) {
    opener.open(refused);
  }
  ASSERT_EQ(machine.log().count("not opened"), 7);

  opener.open("https://example.test/?a=$(id) b;c");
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
    EXPECT_THROW(enter(), std::runtime_error);
  }
  EXPECT_NO_THROW(enter());
}

TEST(SilentAudio, PullsExactlyByTheClockFromWhenItHasAListener) {
  platform::FakePlatform machine;
  machine.clock().advance(5000);
  machine.poll();

  size_t samples = 0;
  machine.audio().setSource([&](std::span<float> buffer) { samples += buffer.size(); });
  machine.audio().listener = [](std::span<const float>) {};
  for (const int ms : {1, 41, 42, 916}) {
    machine.clock().advance(ms);
    machine.poll();
  }
  EXPECT_EQ(samples, 44100u * 2);
}

}  // namespace
