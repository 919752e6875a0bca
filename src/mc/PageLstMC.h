#pragma once

#include "mc/PageBaseMC.h"

/// The last select page: the finale and, once that is cleared, the ending banner.
class PageLstMC : public PageBaseMC {
 public:
  PageLstMC();

  void setWaku(int pageNo) override;
  bool clearTaikiCheck() override;

 private:
  Clip& _endingMC = clip("_endingMC");
};
