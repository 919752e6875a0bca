#pragma once

#include "pop/BasePop.h"

class KaihoPop;
class NoAdPop;
enum class VideoAdResult;

/// For a sticker that is not owned: its hint, which a rewarded video unlocks, and the way into its stage.
class StickerHintPop : public BasePop {
 public:
  StickerHintPop();

  void _open(int no);
  /// False while it is closed.
  bool _loop();

 private:
  enum Tap { HINT = 1, CLOSE, GO_TO_STAGE };

  void updateBox();
  void serveConfirmation();
  void adCallBack(VideoAdResult result);
  void goToStage();

  Clip& _dialogMC = clip("_dialogMC");
  Clip& _hintBtn = _dialogMC.clip("_hintBtn");
  Clip& _gotoStickerBtn = _dialogMC.clip("_gotoStickerBtn");
  std::shared_ptr<KaihoPop> kaihoPop;
  std::shared_ptr<NoAdPop> noAdPop;
  int stickerNo = 0, stageNo = 0;
};
