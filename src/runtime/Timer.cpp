/*
 * Hands callbacks to the Runtime under a Lifetime, which stopping renews.
 */
#include "runtime/Timer.h"

#include "runtime/Runtime.h"

namespace runtime {

void Timer::start(long long delayMs, std::function<void()> call) {
  stop();
  waiting = true;
  Runtime::current().later(delayMs, wait, [this, call = std::move(call)] {
    // Cleared first, as the call may start this timer again or destroy it.
    waiting = false;
    call();
  });
}

void Timer::stop() {
  wait.renew();
  waiting = false;
}

void FrameLoop::start(std::function<void()> call) {
  Runtime::current().onFrame.connect(run, std::move(call));
  started = true;
}

void FrameLoop::stop() {
  run.renew();
  started = false;
}

}  // namespace runtime
