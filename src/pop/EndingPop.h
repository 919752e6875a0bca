#pragma once

#include "pop/BasePop.h"

/// Tells how the finale is unlocked.
class EndingPop : public BasePop {
 public:
  EndingPop();

  void _open();
  /// False while it is closed.
  bool _loop();

 private:
  enum Tap { CLOSE = 1 };
};
