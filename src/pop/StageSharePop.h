#pragma once

#include "pop/SnapshotPop.h"

/// The snapshot popup of the menu and the result screen.
class StageSharePop : public SnapshotPop {
 public:
  StageSharePop() : SnapshotPop("StageSharePop", "http://") {}
  void _open(runtime::ImagePtr _bmp) { openWith(std::move(_bmp)); }
};
