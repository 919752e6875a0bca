#pragma once

#include "pop/BasePop.h"

/// Explains the bonus games, in the first one that the player opens.
class BonusPop : public BasePop {
 public:
  BonusPop();
  void _open();
  /// False while closed.
  bool _loop();

 private:
  runtime::Clip& dialogMC = clip("_dialogMC");
};
