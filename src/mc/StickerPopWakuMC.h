#pragma once

#include "runtime/Clip.h"

/// A sticker's large card, in the viewer and on the share popup.
class StickerPopWakuMC : public runtime::Clip {
 public:
  StickerPopWakuMC();

  /// Fills the card and shows it.
  void setSticker(int no);
  /// Hides the card and stops its shine.
  void animEnd();
  int getStickerNo() const { return stickerNo; }

 private:
  Clip& _hikariMC = clip("_hikariMC");
  int stickerNo = 0;
};
