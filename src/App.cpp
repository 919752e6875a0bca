/*
 * Runs the game's runtime on the platform's clock and maps its visible area onto the pixels a host
 * passes in. The window size is read at construction alone, and the draw calls then scale that
 * stored area to their target. Time moves in pump(), which tick() calls before its frame.
 */
#include "App.h"

#include <algorithm>

#include "Main.h"
#include "platform/Platform.h"
#include "runtime/Canvas.h"

namespace {

constexpr double TALLEST_AREA = 1270;

/// The design fitted whole into the window, with what lies beyond its edges on the longer axis.
runtime::Rect visibleArea(platform::PixelSize window) {
  // A 1080 x 2400 window gives scale min(1.6875, 2.14) = 1.6875, so the area is 640 wide and 1422
  // high, cut to 1270, with y = (1120 - 1270) / 2 = -75.
  const auto& design = App::DESIGN;
  const double scale = std::min(window.width / design.width, window.height / design.height);
  const double width = window.width / scale, height = std::min(window.height / scale, TALLEST_AREA);
  return {(design.width - width) / 2, (design.height - height) / 2, width, height};
}

}  // namespace

App::App(platform::Platform& platform) : platform(platform), world(platform.paths.data + "/art") {
  platform.lifeCycle.exitRequested = false;
  world.setVisibleArea(visibleArea(platform.device.window));
  // The clock is set before Main is built, so start-up code does not see a stale time.
  world.advanceTo(platform.clock().monotonicMs());
  game = world.root().add<Main>();
}

App::~App() { game->removeFromParent(); }

void App::pump() {
  world.advanceTo(platform.clock().monotonicMs());
  platform.poll();
}

void App::tick() {
  pump();
  world.tick();
}

namespace {

runtime::Canvas fitted(const runtime::Pixels& target, const runtime::Rect& area) {
  // The axes scale separately, so the area fills the target even when its height was capped.
  const double scaleX = target.width() / area.width, scaleY = target.height() / area.height;
  runtime::Canvas canvas(target);
  canvas.transform(runtime::Matrix::placing({-area.x * scaleX, -area.y * scaleY}, scaleX, scaleY));
  return canvas;
}

}  // namespace

void App::draw(const runtime::Pixels& target) {
  auto canvas = fitted(target, world.visibleArea());
  world.draw(canvas);
}

void App::drawWhole(const runtime::Pixels& target) {
  auto canvas = fitted(target, world.visibleArea());
  world.drawWhole(canvas);
}

void App::drawAgain(const runtime::Pixels& target) {
  auto canvas = fitted(target, world.visibleArea());
  world.drawAgain(canvas);
}

void App::deactivate() {
  if (!foreground) return;
  foreground = false;
  world.pointerLeave();
  platform.lifeCycle.deactivate.emit();
}

void App::activate() {
  if (foreground) return;
  foreground = true;
  platform.lifeCycle.activate.emit();
}

void App::exit() {
  // In the background already, this returns early and only `exiting` is emitted.
  deactivate();
  platform.lifeCycle.exiting.emit();
}
