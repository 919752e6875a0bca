/*
 * Plays the title, the mark and the two stars of a cleared stage, with their sounds. The
 * constructor parks these decorations, startTitleLogoAnim sets them going, and soundLabelCheck
 * then has to be polled to catch the labelled frame.
 */
#include "mc/StageClear.h"

#include "Main.h"
#include "lib/SoundMaster.h"

namespace {

constexpr const char* STARS[] = {"_starLeftMC", "_starRightMC"};
/// In store-review mode the picture and the buttons move towards each other.
constexpr double REVIEW_PICTURE_SCALE = 0.74;

}  // namespace

StageClear::StageClear() : StageResultBase("StageClear") {
  prepare(titleMC);
  prepare(effectMC);
  for (const char* star : STARS) {
    // The stars are just hidden and stopped here; start() later shows them and rewinds them to
    // their first played frame.
    clip(star).hide();
    clip(star).stop();
  }
}

void StageClear::startTitleLogoAnim(const std::string& stageTag) {
  // That stage's own piece is still playing.
  if (stageTag != "MUSIC") main.soundMaster->playSE("SE_RESULT_CLEAR");
  start(titleMC);
  start(effectMC);
  for (const char* star : STARS) start(clip(star));
}

void StageClear::sinsaMode() {
  StageResultBase::sinsaMode();
  shift(184, {"_titleMC", "_starLeftMC", "_starRightMC", "_hanamaruMC"});
  shift(230, {"_shMC"});
  shift(279, {"_stickerWakuMC", "_trophyMC"});
  shift(286, {"_pointMC"});
  shift(-252, {"_shareBtn", "_lineAtBtn", "_retryBtn", "_stageBtn", "_nextBtn"});
  shMC.setScale(REVIEW_PICTURE_SCALE);
}

void StageClear::soundLabelCheck() {
  if (effectMC.currentLabel() == "SE_PON") main.soundMaster->playSE("SE_PON");
}
