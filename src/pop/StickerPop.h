#pragma once

#include <vector>

#include "pop/BasePop.h"

class StickerPopWakuMC;

/// The sticker viewer of the album and the result screen: one large card, and arrows that browse a list of stickers.
/// Art places it with `class: StickerPop`.
class StickerPop : public BasePop {
 public:
  StickerPop();

  /// Browses every sticker that is owned.
  void setStickerArr();
  /// Browses these sticker numbers, in this order.
  void setStickerArr(std::vector<int> list) { STICKER_NO_ARR = std::move(list); }
  /// `no` is one of the list.
  void _open(int no);
  void _loop();

  /// The sticker whose share card is asked for. The owner resets it to 0.
  int openShareFlg = 0;
  /// The sticker that has begun to slide into view. The owner may follow it, and resets it to 0.
  int moveNo = 0;

 private:
  enum Tap { OUTSIDE = 1, LEFT, RIGHT, SHARE };

  void browse(int direction);
  void stepSlide();
  void setArrows();

  StickerPopWakuMC& _wakuCenterMC;
  StickerPopWakuMC& _wakuNextMC;
  Clip& _leftBtn = clip("_dialogMC._leftBtn");
  Clip& _rightBtn = clip("_dialogMC._rightBtn");
  std::vector<int> STICKER_NO_ARR;
  int stickerIndex = 0;
  int slideFramesLeft = 0;
  double moveSpeedX = 0;
};
