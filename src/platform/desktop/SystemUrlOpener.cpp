/*
 * Starts the program without waiting for it, and keeps its process id so that a later call can
 * collect it.
 */
#include "platform/desktop/SystemUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "platform/desktop/NamesHost.h"

namespace platform {

void SystemUrlOpener::open(const std::string& url) {
  // waitpid gives 0 while a child still runs, so finished ones leave the list here and do not stay
  // zombies.
  std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
  if (!namesHost(url)) {
    log.warn("[UrlOpener] not opened, as its host is not set: " + url);
    return;
  }
  std::string address = url;
  const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
    log.warn("[UrlOpener] cannot start " + program + ": " + std::strerror(error));
    return;
  }
  children.push_back(child);
}

}  // namespace platform
