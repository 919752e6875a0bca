/*
 * Restarts the dialog's animation on each opening, after the constructor has stopped it, and then
 * only waits for the close button.
 */
#include "pop/EndingPop.h"

#include "Main.h"
#include "lib/SoundMaster.h"

EndingPop::EndingPop() : BasePop("EndingPop") {
  clip("_dialogMC").stopAll();
  addCloseButton(CLOSE);
}

void EndingPop::_open() {
  openCommon();
  clip("_dialogMC").playAll();
  main.soundMaster->playSE("SE_BUTTON");
}

bool EndingPop::_loop() {
  if (stat == 0) return false;
  if (takeButton() == CLOSE) closeCommon();
  return true;
}
