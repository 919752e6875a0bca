#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/LogSink.h"
#include "platform/UrlOpener.h"

namespace platform {

/// Starts a program with the address as its one argument. No shell sees it.
class SystemUrlOpener : public UrlOpener {
 public:
  explicit SystemUrlOpener(LogSink& log, std::string program = "xdg-open") : log(log), program(std::move(program)) {}
  void open(const std::string& url) override;

 private:
  LogSink& log;
  std::string program;
  std::vector<pid_t> children;
};

}  // namespace platform
