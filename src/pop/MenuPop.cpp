/*
 * Turns the menu's taps into a way out of the stage or a request to the owner. Retry and stage
 * select leave the stage directly, while hints and share only set openFlg, because the popups they
 * ask for are not opened here. The menu does not close itself for any of these four.
 */
#include "pop/MenuPop.h"

#include "Main.h"
#include "game/StageExit.h"
#include "system/MyClickManager.h"

namespace {

enum Code { CLOSE = 1, HINT, RETRY, STAGE_SELECT, SHARE };

}  // namespace

MenuPop::MenuPop() : BasePop("MenuPop") {
  addCloseButton(CLOSE);
  addButton(clip("_dialogMC._hintBtn"), HINT);
  addSilentButton(clip("_dialogMC._retryBtn"), RETRY);
  addSilentButton(clip("_dialogMC._stageBtn"), STAGE_SELECT);
  main.myClickManager->addEventListener(clip("_dialogMC._shareBtn"), storing(SHARE));
}

bool MenuPop::_loop() {
  if (stat == 0) return false;
  switch (takeButton()) {
    case CLOSE:
      closeCommon();
      break;
    case HINT:
      openFlg = OPEN_HINTS;
      break;
    case RETRY:
      leaveStage(main, StageExit::Retry, "menu");
      break;
    case STAGE_SELECT:
      leaveStage(main, StageExit::StageSelect, "menu");
      break;
    case SHARE:
      openFlg = OPEN_STAGE_SHARE;
      break;
  }
  return true;
}
