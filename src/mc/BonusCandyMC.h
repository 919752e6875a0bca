#pragma once

#include "runtime/Clip.h"

/// A slice of candy, which falls and then empties itself.
class BonusCandyMC : public runtime::Clip {
 public:
  BonusCandyMC();
  void changeFace(int frame) { clip("_candyFallMC").gotoAndStop(frame); }

 private:
  void _remove();
};
