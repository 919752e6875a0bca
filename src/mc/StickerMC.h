#pragma once

#include "runtime/Clip.h"

/// One cell of the album.
class StickerMC : public runtime::Clip {
 public:
  StickerMC();

  void setNo(int no);
  /// Scales the picture and the frames; the number stays.
  void scaleChange(double scale);
  int getStickerNo() const { return stickerNo; }

 private:
  Clip& _wakuOpneMC = clip("_wakuOpneMC");
  Clip& _wakuCloseMC = clip("_wakuCloseMC");
  Clip& _stickerMC = clip("_stickerMC");
  Clip& _hikariMC = clip("_hikariMC");
  int stickerNo = 0;
};
