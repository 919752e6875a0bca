#pragma once

#include "pop/BasePop.h"
#include "system/Ad/VideoAdResult.h"

class NoAdPop;

/// Offers a bonus game's one continue for a rewarded video. When it has closed, Main::continueFlg tells the outcome.
class ContinuePop : public BasePop {
 public:
  ContinuePop();
  void _open();
  /// True while open.
  bool _loop();
  void adCallBack(VideoAdResult _result);
  void changeAdBtnEnabled(bool enabled);

 private:
  runtime::Clip& adBtn = clip("_dialogMC._adBtn");
  bool adFlg = false;
  std::shared_ptr<NoAdPop> noAdPop;
};
