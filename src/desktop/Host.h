#pragma once

#include "App.h"
#include "desktop/FramePacer.h"
#include "platform/Platform.h"
#include "platform/desktop/Window.h"
#include "runtime/Canvas.h"

/// Runs the game in a window, in real time.
class Host {
 public:
  Host(platform::Window& window, platform::Platform& platform) : window(window), platform(platform), app(platform) {}
  /// Returns when the window has been closed or the game has ended itself.
  void run();

 private:
  void handle(const platform::WindowEvent& event);
  void advance();
  void present();
  long long sleepMs();

  platform::Window& window;
  platform::Platform& platform;
  App app;
  FramePacer pacer;
  runtime::Pixels picture{1, 1};
  /// The picture is drawn in the window's own pixels.
  bool inPlace = false;
  long long presentedMs = 0;
  bool stale = true, exposed = true, closed = false;
};
