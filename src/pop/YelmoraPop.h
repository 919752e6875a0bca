#pragma once

#include "pop/BasePop.h"

/// Advertises the maker's other apps.
class YelmoraPop : public BasePop {
 public:
  YelmoraPop();

  void _open() { openCommon(); }
  /// False while it is closed.
  bool _loop();

 private:
  enum Tap { CLOSE = 1, FIRST_PAGE, WALL = 11 };
};
