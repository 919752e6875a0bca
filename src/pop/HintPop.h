#pragma once

#include "pop/BasePop.h"
#include "system/Ad/VideoAdResult.h"

class KaihoPop;
class NoAdPop;

/// The stage's hints, unlocked one after another by rewarded videos.
class HintPop : public BasePop {
 public:
  HintPop();
  void _open();
  /// True while open.
  bool _loop();
  void adCallBack(VideoAdResult _result);

 private:
  void refreshBoxes();
  void kaihoLoop();

  int stageNo = 0, hintNum = 0, saveKanriNo = 0;
  /// The hint being unlocked, or 0.
  int selectHintNo = 0;
  std::shared_ptr<KaihoPop> kaihoPop;
  std::shared_ptr<NoAdPop> noAdPop;
};
