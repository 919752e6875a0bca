#pragma once

#include <string>

namespace platform {

struct PixelSize {
  int width = 640, height = 1120;
};

/// What the machine says of itself. Fixed for a run.
struct DeviceFacts {
  /// As "iPhone OS 17.4 iPhone15,2", "iPadOS 17.4 iPad13,1" or "Windows 10".
  std::string osDescription;
  /// Contains "iOS" on Apple's devices, "Android" on Android and "Windows" in the desktop build.
  std::string manufacturer;
  /// The game's window and the whole screen, in device pixels. A desktop reports the design size for both, whatever
  /// size its window has: the host scales the finished picture.
  PixelSize window, screen;
  double dpi = 96;

  /// The game knows its desktop build by the word "Windows", so every desktop says it, Linux too.
  static DeviceFacts desktop() { return {"Windows 10 (desktop build)", "Desktop Windows"}; }
};

}  // namespace platform
