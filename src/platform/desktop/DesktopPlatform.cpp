/*
 * Prepares the storage folder, locks it, and ties the sound output to the application's foreground
 * state. It also answers for free space and the clipboard.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <SDL.h>

#include <filesystem>
#include <iostream>

namespace platform {

namespace fs = std::filesystem;

DesktopPlatform::DesktopPlatform(Settings chosen, const std::string& storageFolder, bool wholeLog)
    : terminal(std::cerr, wholeLog), network(chosen.caFile) {
  // Moved only now, because the initialiser list still reads caFile from it.
  settings = std::move(chosen);
  std::error_code error;
  fs::create_directories(storageFolder, error);
  if (error) throw std::runtime_error("cannot create the save folder " + storageFolder + ": " + error.message());
  // The folder must exist before it can be resolved, so this follows its creation. The result is
  // absolute, so a later change of working directory does not matter.
  paths.storage = fs::canonical(storageFolder);
  storageLock.emplace(paths.storage);
  // The game pauses its sounds when it leaves the foreground; the device need not pull silence meanwhile.
  lifeCycle.deactivate.connect(life, [this] { speakers.setAway(true); });
  lifeCycle.activate.connect(life, [this] { speakers.setAway(false); });
}

std::string DesktopPlatform::defaultStorageFolder() {
  // A relative XDG_DATA_HOME is passed over as if it were not set, and HOME is tried next.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
    return fs::path(data) / "tamrick";
  }
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/tamrick";
  throw std::runtime_error("HOME is not set: say where to save with --save-dir");
}

long long DesktopPlatform::freeSpace() {
  std::error_code error;
  const auto space = fs::space(paths.storage, error);
  return error ? 0 : static_cast<long long>(space.available);
}

std::string DesktopPlatform::SdlClipboard::text() const {
  // SDL hands over memory that the caller must free, so it is held until the text has been copied
  // into the result.
  const std::unique_ptr<char, decltype(&SDL_free)> held(SDL_GetClipboardText(), SDL_free);
  return held ? held.get() : "";
}

void DesktopPlatform::SdlClipboard::setText(const std::string& value) { SDL_SetClipboardText(value.c_str()); }

}  // namespace platform
