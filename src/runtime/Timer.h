#pragma once

#include <functional>

#include "platform/Lifetime.h"

namespace runtime {

/// A one-shot timer that ends with its owner. The call may restart or destroy it.
class Timer {
 public:
  /// Replaces a wait that is still running.
  void start(long long delayMs, std::function<void()> call);
  void stop();
  bool running() const { return waiting; }

 private:
  platform::Lifetime wait;
  bool waiting = false;
};

/// A per-frame callback that ends with its owner. Callbacks run in the order in which they were started.
class FrameLoop {
 public:
  /// Does nothing while it runs.
  void start(std::function<void()> call);
  void stop();
  bool running() const { return started; }

 private:
  platform::Lifetime run;
  bool started = false;
};

}  // namespace runtime
