/*
 * Gives the result layouts common ways to handle their parts: prepare parks a decoration, start
 * plays it, and shift and reveal work on groups of parts by name.
 */
#include "mc/StageResultBase.h"

#include "Main.h"
#include "lib/Tutility.h"

StageResultBase::StageResultBase(std::string_view symbol) : Clip(symbol), main(*Main::getInstance()) {
  Tutility::toEnabled(shMC, false);
  Tutility::toEnabled(adWakuMC, false);
}

void StageResultBase::sinsaMode() { adWakuMC.hide(); }

void StageResultBase::prepare(runtime::Clip& decoration) {
  Tutility::toEnabled(decoration, false);
  decoration.stopAll();
  decoration.gotoAndStop(FIRST_PLAYED_FRAME);
}

void StageResultBase::start(runtime::Clip& decoration) {
  decoration.show();
  decoration.gotoAndStop(FIRST_PLAYED_FRAME);
  decoration.playAll();
}

void StageResultBase::shift(double down, std::initializer_list<std::string_view> parts) {
  // The offset is added to the current y, so sinsaMode should run once per layout; a second call
  // would move the parts again.
  for (const std::string_view name : parts) clip(name).setY(clip(name).y() + down);
}

void StageResultBase::reveal(std::initializer_list<std::string_view> parts) {
  for (const std::string_view name : parts) clip(name).show();
}
