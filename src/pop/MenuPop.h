#pragma once

#include "pop/BasePop.h"

/// The in-game menu: hints, retry, back to stage select, share.
class MenuPop : public BasePop {
 public:
  /// The values of `openFlg`.
  enum Request { OPEN_HINTS = 1, OPEN_STAGE_SHARE };

  MenuPop();
  void _open() { openCommon(); }
  /// True while open.
  bool _loop();
  /// Closes at once.
  void kyoseiClose() { gotoAndStop("POP_END"); }
};
