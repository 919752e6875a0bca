#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "App.h"
#include "platform/fake/FakePlatform.h"

namespace drive {

/// The real game on a fake machine, moved on frame by frame. Nothing is drawn unless a picture is asked for.
class Session {
 public:
  static constexpr int FRAMES_PER_SECOND = 24;

  /// Set it up before start(). It lasts through restarts, and so do its clock and its save folder.
  platform::FakePlatform machine;
  /// Raised before and after each frame.
  platform::Signal<> beforeFrame, onFrame;

  /// Runs the start-up; no frame has passed yet. A game that still runs is ended first, as by closing its window.
  void start();
  void restart() { start(); }
  /// Ends the game as closing its window does.
  void quit();
  /// Ends the game without warning: what it has not saved is lost.
  void kill() { game.reset(); }
  bool running() const { return game != nullptr; }

  /// These throw while no game runs.
  App& app();
  Main& main() { return app().main(); }
  runtime::Runtime& world() { return app().runtime(); }

  /// Each takes 1/24 s of the clock, also while the game is paused.
  void frames(int count);
  void seconds(double time) { frames(static_cast<int>(std::lround(time * FRAMES_PER_SECOND))); }
  /// Moves the clock on without frames, running timers and delivering replies.
  void elapse(long long ms);
  /// Goes to the background, stays there so long, and comes back.
  void leaveFor(long long ms);
  long long frameCount() const { return framesRun; }

  // A finger, in design units. No frame passes.
  void press(runtime::Point point);
  void move(runtime::Point point) { world().pointerMove(point); }
  void release(runtime::Point point);

  /// The visible area, with `density` pixels to a unit.
  runtime::Pixels picture(double density = 1);

 private:
  std::unique_ptr<App> game;
  long long framesRun = 0;
};

}  // namespace drive
