#pragma once

#include <memory>
#include <vector>

#include "platform/Platform.h"
#include "platform/SilentAudio.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeExtensions.h"
#include "platform/fake/FakeHttp.h"
#include "platform/fake/FakeWebViews.h"

namespace platform {

enum class Os { Desktop, Ios, Android, Other };

struct FakeClipboard : Clipboard {
  std::string text() const override { return held; }
  void setText(const std::string& value) override { held = value; }
  std::string held;
};

struct FakeUrlOpener : UrlOpener {
  void open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

struct FakeLog : LogSink {
  void write(const std::string& line) override { lines.push_back(line); }
  void warn(const std::string& line) override {
    lines.push_back(line);
    warnings.push_back(line);
  }
  /// How many lines contain the text.
  int count(const std::string& text) const;
  /// Every line, warnings too.
  std::vector<std::string> lines;
  std::vector<std::string> warnings;
};

/// A machine that repeats exactly: for tests and the driver. Only its files are real. Its storage is a fresh
/// temporary folder that goes with it, unless `paths.storage` is pointed elsewhere.
class FakePlatform : public Platform {
 public:
  explicit FakePlatform(Os os = Os::Desktop, unsigned seed = 1);
  ~FakePlatform() override;

  /// Sets `device` to that of a usual machine of the kind. Like all set-up, do it before the game starts.
  void setOs(Os value);
  Os os() const { return kind; }
  void setScreen(PixelSize size) { device.window = device.screen = size; }
  void setSeed(unsigned seed);

  FakeClock& clock() override { return fakeClock; }
  RandomSource& random() override { return *randomSource; }
  FakeClipboard& clipboard() override { return fakeClipboard; }
  FakeHttp& http() override { return fakeHttp; }
  FakeUrlOpener& urlOpener() override { return fakeOpener; }
  FakeLog& log() override { return fakeLog; }
  SilentAudio& audio() override { return silentAudio; }
  FakeExtensions& extensions() override { return fakeExtensions; }
  FakeWebViews& webViews() override { return fakeWebViews; }
  long long freeSpace() override { return freeBytes; }

  long long freeBytes = 10'000'000'000;
  /// Replace it to script the numbers.
  std::unique_ptr<RandomSource> randomSource;

 private:
  Os kind = Os::Desktop;
  std::string temporaryFolder;
  FakeClock fakeClock;
  FakeClipboard fakeClipboard;
  FakeHttp fakeHttp{fakeClock};
  FakeUrlOpener fakeOpener;
  FakeLog fakeLog;
  FakeExtensions fakeExtensions;
  FakeWebViews fakeWebViews;
  SilentAudio silentAudio{fakeClock};
};

}  // namespace platform
