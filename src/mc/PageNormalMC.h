#pragma once

#include "mc/PageBaseMC.h"
#include "mc/WakuBaseMC.h"

/// A select page of five puzzle stages.
class PageNormalMC : public PageBaseMC {
 public:
  /// `layout` is 1 to 4, for the art Page1MC to Page4MC.
  explicit PageNormalMC(int layout)
      : PageBaseMC("Page" + std::to_string(layout) + "MC",
                   {"_stageMC1", "_stageMC2", "_stageMC3", "_stageMC4", "_stageMC5"}) {}

  void setWaku(int pageNo) override {
    for (int slot = 1; slot <= HITOWAKU_MAX; ++slot) waku(slot).changeStage((pageNo - 1) * 3 + slot);
  }

 private:
  static constexpr int HITOWAKU_MAX = 5;

  bool canSelect(int) const override { return true; }
};
