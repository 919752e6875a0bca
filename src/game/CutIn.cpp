/*
 * Runs the opening signboard as a small state machine that advances once per frame. loop() goes
 * from Waiting through Playing, Holding and Fading to Done, and reports the title and the end in
 * one frame each. enter() resets the frame counter with the step, so a delay counts from zero.
 */
#include "game/CutIn.h"

#include "Main.h"
#include "Tables.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Tutility.h"
#include "runtime/Bitmap.h"
#include "system/Ad/AdManager.h"

namespace {

constexpr double PARKED_X = 2000;
constexpr const char* ACTORS[] = {"_cutInShMC", "_cutInKanbanMC", "_cutInStageNameMC", "_cutInStageNoMC"};

}  // namespace

CutIn::CutIn(Main& main, runtime::Clip& cutInMC, int row) : main(main), cutInMC(cutInMC) {
  cutInMC.stopAll();
  rewind();
  cutInMC.clip("_cutInHaikeiMC").playAll();

  Tables& tables = *main._tables;
  BitmapDataMaster& images = *main.bitmapDataMaster;
  const auto number = tables.getStageIsBonus(row) > 0 ? images.getCutInBonusStageNoBmp(Tables::getDispBonusStageNo(row))
                                                      : images.getCutInStageNoBmp(Tables::getDispStageNo(row));
  const auto title = images.getCutInStageNameBmp(tables.getStageTag(row));
  cutInMC.clip("_cutInStageNoMC._animMC").add<runtime::Bitmap>(number)->centre();
  cutInMC.clip("_cutInStageNameMC._animMC").add<runtime::Bitmap>(title)->centre();
}

void CutIn::rewind() {
  for (const char* name : ACTORS) {
    runtime::Clip& actor = cutInMC.clip(name);
    actor.gotoAndStop(1);
    Tutility::toEnabled(actor, false);
  }
}

void CutIn::enter(Step step) {
  cutInFlg = step;
  delayCnt = 0;
}

// Works from any step. Called from outside, it leads to no Ended event, because loop() then finds
// Done.
void CutIn::skip() {
  cutInMC.stopAll();
  cutInMC.setAlpha(1);
  cutInMC.hide();
  cutInMC.setX(PARKED_X);
  enter(Step::Done);
}

CutIn::Event CutIn::loop() {
  switch (cutInFlg) {
    case Step::Waiting:
      // The count stands still while the advertisement shows. At 60 frames per second the 30th
      // counted frame starts the show.
      if (main.adManager->_is_disp_interAdMC() || ++delayCnt < main.fps / 2) break;
      enter(Step::Playing);
      rewind();
      cutInMC.playAll();
      break;
    case Step::Playing:
      if (!cutInMC.clip("_cutInKanbanMC").atLastFrame()) break;
      enter(Step::Holding);
      return Event::TitleShown;
    case Step::Holding:
      if (++delayCnt >= main.fps) enter(Step::Fading);
      break;
    case Step::Fading:
      // The fade takes about half a second: at 60 frames per second each frame takes off 2 / 60.
      cutInMC.setAlpha(cutInMC.alpha() - 2.0 / main.fps);
      if (cutInMC.alpha() >= 0) break;
      skip();
      return Event::Ended;
    case Step::Done:
      break;
  }
  return Event::None;
}
