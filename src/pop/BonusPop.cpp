/*
 * Restarts the dialog's animations on opening, and closes once the loop collects the close code.
 */
#include "pop/BonusPop.h"

#include "Main.h"
#include "lib/SoundMaster.h"

namespace {

constexpr int CLOSE = 1;

}  // namespace

BonusPop::BonusPop() : BasePop("BonusPop") {
  dialogMC.stopAll();
  addCloseButton(CLOSE);
}

void BonusPop::_open() {
  openCommon();
  dialogMC.playAll();
  main.soundMaster->playSE("SE_BUTTON");
}

bool BonusPop::_loop() {
  if (stat == 0) return false;
  if (takeButton() == CLOSE) closeCommon();
  // Still true after the tap, as the closing animation has yet to run.
  return true;
}
