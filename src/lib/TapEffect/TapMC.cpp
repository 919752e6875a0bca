/*
 * Restarts and advances a ripple whose visibility is its running state, so hiding it ends the run.
 */
#include "lib/TapEffect/TapMC.h"

namespace {

constexpr double SCALE_MIN = 0.2, SCALE_MAX = 0.7;

}  // namespace

void TapMC::_start() {
  counter = 0;
  show();
  setScale(SCALE_MIN);
  setAlpha(1);
}

void TapMC::_loop() {
  if (!isStat()) return;
  if (counter == STAT_MAX) return hide();
  ++counter;
  setScale(SCALE_MIN + (SCALE_MAX - SCALE_MIN) * counter / STAT_MAX);
  const double half = STAT_MAX * 0.5;
  // At 30 fps, alpha drops by 1/15 a call from the 15th on.
  if (counter >= half) setAlpha(alpha() - 1 / half);
}
