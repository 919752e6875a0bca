#pragma once

#include <optional>

#include "platform/Platform.h"
#include "platform/SeededRandom.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/FolderLock.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/SystemUrlOpener.h"
#include "platform/desktop/TerminalLog.h"

namespace platform {

/// The real machine. The clipboard needs a Window to exist.
class DesktopPlatform : public Platform {
 public:
  /// Throws if the storage folder cannot be created, or another game is using it. The terminal shows the whole log
  /// only if asked; otherwise just the warnings.
  DesktopPlatform(Settings chosen, const std::string& storageFolder, bool wholeLog = false);
  /// $XDG_DATA_HOME/tamrick. Throws if there is no home folder.
  static std::string defaultStorageFolder();

  Clock& clock() override { return systemClock; }
  RandomSource& random() override { return randomSource; }
  Clipboard& clipboard() override { return systemClipboard; }
  Http& http() override { return network; }
  UrlOpener& urlOpener() override { return opener; }
  LogSink& log() override { return terminal; }
  AudioOut& audio() override { return speakers; }
  Extensions& extensions() override { return simulatedExtensions; }
  WebViews& webViews() override { return noWebViews; }
  long long freeSpace() override;

 private:
  struct SdlClipboard : Clipboard {
    std::string text() const override;
    void setText(const std::string& value) override;
  };

  std::optional<FolderLock> storageLock;
  SystemClock systemClock;
  SeededRandom randomSource{std::random_device{}()};
  SdlClipboard systemClipboard;
  TerminalLog terminal;
  CurlHttp network;
  SystemUrlOpener opener{terminal};
  SdlAudio speakers{terminal};
  SimulatedExtensions simulatedExtensions;
  NoWebViews noWebViews;
  Lifetime life;
};

}  // namespace platform
