#pragma once

#include "runtime/Clip.h"

/// One page's dot in the footer.
class PageDotMC : public runtime::Clip {
 public:
  static constexpr int BONUS_FACE = 2;

  PageDotMC() : Clip("PageDotMC") {}

  Clip& _dotMC = clip("_dotMC");
  Clip& _suziMC = clip("_suziMC");
};
