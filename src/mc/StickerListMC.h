#pragma once

#include "runtime/Clip.h"

class StickerMC;

/// One page of the album, centred on its origin.
class StickerListMC : public runtime::Clip {
 public:
  static constexpr int ONE_LIST_STICKER_MAX = 16, ONE_LINE_MAX = 4;

  StickerListMC() : Clip("StickerListMC") {}

  /// Fills the cells with the stickers of page `listNo`, up to number `stickerMax`.
  void setFirstStat(int listNo, int stickerMax);
  /// For the last page: hides the cells left over and centres a row that is not full.
  void listEnd();

  /// The sticker that was tapped. The scene resets it to 0.
  int stickerPopCallFlg = 0;

 private:
  StickerMC& cell(int i) const;

  int filled = 0;
};
