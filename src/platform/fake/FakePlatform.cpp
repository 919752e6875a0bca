/*
 * Sets up a fake machine and takes it down again: the constructor makes the storage folder, then
 * derives the device facts and web view support from the system, and the random numbers from the
 * seed.
 */
#include "platform/fake/FakePlatform.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/OfflineBackend.h"
#include "platform/SeededRandom.h"

namespace platform {

namespace {

std::string makeTemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "tamrick-XXXXXX";
  // mkdtemp() overwrites the X's in place, so `path` then holds the real name.
  if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
  return path;
}

DeviceFacts factsOf(Os os) {
  switch (os) {
    case Os::Ios:
      return {"iPhone OS 17.4 iPhone14,5", "Phone iOS", {1170, 2532}, {1170, 2532}, 460};
    case Os::Android:
      return {"Linux 5.10", "Android Linux", {1080, 1920}, {1080, 1920}, 420};
    case Os::Other:
      return {"Unknown 1.0", "Unknown"};
    case Os::Desktop:
      break;
  }
  return DeviceFacts::desktop();
}

}  // namespace

int FakeLog::count(const std::string& text) const {
  return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

FakePlatform::FakePlatform(Os os, unsigned seed) : temporaryFolder(makeTemporaryFolder()) {
  paths.storage = temporaryFolder;
  setOs(os);
  setSeed(seed);
  // As the oldest rule, it gives way to any matching rule added later.
  fakeHttp.on("https:///", offlineReply);
}

FakePlatform::~FakePlatform() {
  std::error_code ignored;
  // Removes its own folder, not `paths.storage`, which may point elsewhere by now. The error code
  // keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(temporaryFolder, ignored);
}

void FakePlatform::setOs(Os value) {
  kind = value;
  device = factsOf(value);
  fakeWebViews.supported = value == Os::Ios || value == Os::Android;
}

void FakePlatform::setSeed(unsigned seed) { randomSource = std::make_unique<SeededRandom>(seed); }

}  // namespace platform
