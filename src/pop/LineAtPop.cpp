/*
 * Opens the friend page on a tap, but drops an add tap taken while the dialog is still playing;
 * closing has no such wait.
 */
#include "pop/LineAtPop.h"

#include "system/Utils/SysUtil.h"

LineAtPop::LineAtPop() : BasePop("LineAtPop") {
  addButton(clip("_dialogMC._tuikaBtn"), ADD);
  addCloseButton(CLOSE);
}

bool LineAtPop::_loop() {
  if (stat == 0) return false;
  const int tap = takeButton();
  if (tap == ADD && !isPlaying()) SysUtil::openLineFriend();
  if (tap == CLOSE) closeCommon();
  return true;
}
