/*
 * Closes on its one button, and relies on its owner to call _loop().
 */
#include "pop/NoAdPop.h"

namespace {

constexpr int CLOSE = 1;

}  // namespace

NoAdPop::NoAdPop() : BasePop("NoAdPop") { addCloseButton(CLOSE); }

void NoAdPop::_loop() {
  if (takeButton() == CLOSE) closeCommon();
}
