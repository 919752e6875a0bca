#pragma once

#include "pop/BasePop.h"

/// Asks whether to unlock something by watching a video. Its owner plays the video and closes it.
class KaihoPop : public BasePop {
 public:
  KaihoPop();
  void _open() { openCommon(); }
  void _loop();
  void changeAdBtnEnabled(bool enabled);

  /// 1 once the video button has been pressed; the owner clears it.
  int adFlg = 0;

 private:
  runtime::Clip& adBtn = clip("_dialogMC._adBtn");
};
