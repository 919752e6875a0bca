#pragma once

#include <memory>

#include "runtime/Runtime.h"

class Main;
namespace platform {
class Platform;
}
namespace runtime {
class Pixels;
}

/// One run of the game on a platform, which must outlive it. It keeps no pace of its own: a host calls pump() often,
/// tick() once a frame, and hands input to runtime(). Destroying it without exit() is like the process being killed.
class App {
 public:
  static constexpr runtime::Rect DESIGN{0, 0, 640, 1120};

  /// Runs the game's start-up.
  explicit App(platform::Platform& platform);
  ~App();

  runtime::Runtime& runtime() { return world; }
  Main& main() { return *game; }

  /// Between frames: brings the runtime up to the clock, runs due timers, delivers replies and feeds the sound.
  void pump();
  /// A pump() and then one frame.
  void tick();
  /// Draws the visible area over the whole of the pixels. Drawn again on the same pixels, it redraws what changed.
  void draw(const runtime::Pixels& target);
  /// Draws all of it, as on new pixels, for a picture beside the screen.
  void drawWhole(const runtime::Pixels& target);
  /// Draws all of it as the last `draw` would have on new pixels (runtime::Runtime::drawAgain).
  void drawAgain(const runtime::Pixels& target);

  /// Going to the background and coming back. A repeated call does nothing.
  void deactivate();
  void activate();
  bool active() const { return foreground; }
  /// Deactivates, so that all is saved, and then tells the game that it ends. Only destruction may follow.
  void exit();

 private:
  platform::Platform& platform;
  runtime::Runtime world;
  std::shared_ptr<Main> game;
  bool foreground = true;
};
