#pragma once

#include <string>

#include "pop/BasePop.h"

class StickerPopWakuMC;

/// Shows a sticker's card with its share text, and hands both to the system's share sheet.
class SharePop : public BasePop {
 public:
  SharePop();

  /// The cards stay hidden until setSticker, which the owner calls next.
  void _open();
  void setSticker(int no);
  void _loop();

 private:
  enum Tap { CLOSE = 1, SHARE };

  StickerPopWakuMC& screenCard;
  /// The picture that is shared; it is never on screen.
  Clip& _satueiSetMC = clip("_dialogMC._satueiSetMC");
  StickerPopWakuMC& sharedCard;
  std::string shareStr;
};
