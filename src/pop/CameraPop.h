#pragma once

#include "pop/SnapshotPop.h"

/// The snapshot popup of the camera button, whose opening and closing the stage hears of.
class CameraPop : public SnapshotPop {
 public:
  CameraPop() : SnapshotPop("CameraPop", "https://") {}

  void _open(runtime::ImagePtr _bmp, int _tileNo) {
    tileNo = _tileNo;
    openWith(std::move(_bmp));
  }
  /// The callback receives the tile that was photographed.
  void setCallBackFunction(std::function<void(int)> function) {
    callBackFunction = [this, function = std::move(function)] { function(tileNo); };
  }
  void setOpenEndCallBackFunction(std::function<void()> function) { openEndCallBackFunc = std::move(function); }
  void openEnd() override {
    SnapshotPop::openEnd();
    if (openEndCallBackFunc) openEndCallBackFunc();
  }

 private:
  int tileNo = 1;
  std::function<void()> openEndCallBackFunc;
};
