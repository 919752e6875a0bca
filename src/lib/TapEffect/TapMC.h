#pragma once

#include "runtime/Clip.h"

/// One ripple: it grows for a second and fades during the second half.
class TapMC : public runtime::Clip {
 public:
  explicit TapMC(int fps) : Clip("TapMC"), STAT_MAX(fps) {}

  void _start();
  void _loop();
  /// True while it runs.
  bool isStat() const { return visible(); }

 private:
  const int STAT_MAX;
  int counter = 0;
};
