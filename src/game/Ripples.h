#pragma once

#include <vector>

#include "runtime/Clip.h"

class Main;
class TapMC;

/// Leaves one ripple for each press on the stage: where the finger first moves to, or else where it is lifted.
class Ripples {
 public:
  Ripples(Main& main, runtime::Clip& layer, runtime::DisplayObject& stage);

  /// Starts a ripple that is due, and advances all of them.
  void tapEffectLoop();

 private:
  enum class Tap { Idle, Pressed, Due };

  void startRipple();

  const int fps;
  runtime::Clip& tapAreaMC;
  std::vector<std::shared_ptr<TapMC>> TAP_ARR;
  Tap tapFlg = Tap::Idle;
  runtime::Point tapMCPoint;
  platform::Lifetime life;
};
