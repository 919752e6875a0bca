/*
 * Lets taps through, and on frame 18 stops everything and drops its children, which nothing here
 * puts back.
 */
#include "mc/BonusCandyMC.h"

#include "lib/Tutility.h"

namespace {

constexpr int END_FRAME = 18;

}  // namespace

BonusCandyMC::BonusCandyMC() : Clip("BonusCandyMC") {
  Tutility::toEnabled(*this, false);
  addFrameScript(END_FRAME, [this] { _remove(); });
}

void BonusCandyMC::_remove() {
  stopAll();
  removeChildren();
}
