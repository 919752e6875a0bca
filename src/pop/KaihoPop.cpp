/*
 * Starts no video itself: the video button only raises adFlg, which the owner polls after _loop(),
 * while the close button is handled on the spot.
 */
#include "pop/KaihoPop.h"

#include "lib/Tutility.h"

namespace {

enum Code { WATCH = 1, CLOSE };

}  // namespace

KaihoPop::KaihoPop() : BasePop("KaihoPop") {
  addButton(adBtn, WATCH);
  addCloseButton(CLOSE);
}

void KaihoPop::_loop() {
  if (stat == 0 || isPlaying()) return;
  const int code = takeButton();
  if (code == WATCH) adFlg = 1;
  if (code == CLOSE) closeCommon();
}

void KaihoPop::changeAdBtnEnabled(bool enabled) { Tutility::toEnabled(adBtn, enabled); }
