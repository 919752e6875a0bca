/*
 * Runs the game on the fake machine and moves the clock itself. frames() ticks the game at a fixed
 * rate, while elapse() lets time pass with timers and replies alone. Both reach the game through
 * app(), which throws when none runs.
 */
#include "drive/Session.h"

#include <cmath>
#include <stdexcept>

namespace drive {

namespace {
long long msAtFrame(long long frame) { return frame * 1000 / Session::FRAMES_PER_SECOND; }
}  // namespace

void Session::start() {
  // The old game must be gone before the new one is built on the same machine; the assignment
  // alone would build first.
  quit();
  game = std::make_unique<App>(machine);
}

void Session::quit() {
  if (game) game->exit();
  game.reset();
}

App& Session::app() {
  if (!game) throw std::logic_error("the game is not running");
  return *game;
}

void Session::frames(int count) {
  for (int done = 0; done < count; ++done) {
    // Differences of rounded totals keep the rate exact: the first steps are 41, 42 and 42 ms, and
    // 24 frames make 1000 ms.
    machine.clock().advance(msAtFrame(framesRun + 1) - msAtFrame(framesRun));
    ++framesRun;
    beforeFrame.emit();
    app().tick();
    onFrame.emit();
  }
}

void Session::elapse(long long ms) {
  const long long end = machine.clock().monotonicMs() + ms;
  app().pump();
  // From timer to timer, so that each sees its own time on the clock and can have its replies.
  while (machine.clock().monotonicMs() < end) {
    const long long now = machine.clock().monotonicMs();
    const long long next = std::min(end, world().nextTimer().value_or(end));
    // At least 1 ms, or a timer that stays due could hold the clock still and the loop would not
    // end.
    machine.clock().advance(std::max(1LL, next - now));
    app().pump();
  }
}

void Session::leaveFor(long long ms) {
  app().deactivate();
  elapse(ms);
  app().activate();
}

void Session::press(runtime::Point point) {
  move(point);
  world().pointerDown(point);
}

void Session::release(runtime::Point point) {
  move(point);
  world().pointerUp(point);
  world().pointerLeave();
}

runtime::Pixels Session::picture(double density) {
  const auto& area = world().visibleArea();
  runtime::Pixels pixels(std::lround(area.width * density), std::lround(area.height * density));
  app().drawWhole(pixels);
  return pixels;
}

}  // namespace drive
