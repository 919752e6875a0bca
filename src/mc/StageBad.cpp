/*
 * Keeps the effect hidden until startTitleLogoAnim plays it, and rearranges the parts for
 * store-review mode by moving some down and the buttons up.
 */
#include "mc/StageBad.h"

StageBad::StageBad() : StageResultBase("StageBad") {
  prepare(effectMC);
  effectMC.hide();
}

void StageBad::startTitleLogoAnim(const std::string&) {
  start(effectMC);
  start(clip("_effectAnimMC"));
}

void StageBad::sinsaMode() {
  StageResultBase::sinsaMode();
  shift(79, {"_shMC"});
  shift(93, {"_effectMC"});
  shift(279, {"_stickerWakuMC", "_pointMC"});
  shift(-253, {"_siroObiMC", "_hintBtn", "_retryBtn", "_stageBtn"});
}
