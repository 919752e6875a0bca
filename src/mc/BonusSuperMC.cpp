/*
 * Turns a pattern into visible child clips: iniObstacle clears the last one, and _start shows what
 * the new one holds.
 */
#include "mc/BonusSuperMC.h"

#include "lib/Tutility.h"

static const runtime::ClipClass<BonusSuperMC> registered("BonusSuperMC");

BonusSuperMC::BonusSuperMC() : Clip("BonusSuperMC") {
  Tutility::toEnabled(*this, false);
  iniObstacle();
}

void BonusSuperMC::iniObstacle() {
  stat = NONE;
  for (Clip* each : {&normalBlockMC, &normalKinokoMC, &dokuKinokoMC, &lifeBlockMC}) each->hide();
  // Rewinds the clip, which lifGetAnimStart may have played on.
  lifeBlockMC.gotoAndStop(1);
}

void BonusSuperMC::_start(Pattern pattern) {
  stat = pattern;
  // Separate tests, because BLOCK_AND_KINOKO shows two clips.
  if (hasBlock()) normalBlockMC.show();
  if (hasPoison()) dokuKinokoMC.show();
  if (stat == KINOKO || stat == BLOCK_AND_KINOKO) normalKinokoMC.show();
  if (stat == LIFE) lifeBlockMC.show();
}
