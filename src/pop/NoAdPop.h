#pragma once

#include "pop/BasePop.h"

/// The notice that no video can be shown, nested in the popup that asked for one.
class NoAdPop : public BasePop {
 public:
  NoAdPop();
  void _open() { openCommon(); }
  void _loop();
};
