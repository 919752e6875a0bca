#pragma once

#include "mc/PageBaseMC.h"
#include "mc/WakuBaseMC.h"

/// The select page of a bonus game.
class PageBnsMC : public PageBaseMC {
 public:
  PageBnsMC() : PageBaseMC("PageBnsMC", {"_stageMC"}) {}

  void setWaku(int pageNo) override { waku(1).changeStage(pageNo * 3); }
};
