/*
 * Fills the single frame with the last row of the stage table and ties the ending banner to that
 * row's state.
 */
#include "mc/PageLstMC.h"

#include "Main.h"
#include "Tables.h"
#include "lib/SoundMaster.h"
#include "mc/WakuBaseMC.h"

PageLstMC::PageLstMC() : PageBaseMC("PageLstMC", {"_stageMC"}) { _endingMC.hide(); }

void PageLstMC::setWaku(int) {
  waku(1).changeStage(main._tables->getStageNum());
  _endingMC.setVisible(stateOf(1) >= Tables::STEP_CLEAR_TAIKI);
  if (stateOf(1) == Tables::STEP_CLEAR) _endingMC.gotoAndStop(_endingMC.totalFrames());
}

bool PageLstMC::clearTaikiCheck() {
  // The base call has already saved STEP_CLEAR, so a later setWaku shows the banner's last frame.
  if (!PageBaseMC::clearTaikiCheck()) return false;
  _endingMC.gotoAndPlay(2);
  main.soundMaster->playSE("SE_STAGE_KAIHO");
  return true;
}
