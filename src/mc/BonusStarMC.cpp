/*
 * Takes a slot from empty to a kind and back: _start plays the child clip for the kind, and
 * playLoop frees the slot once that clip reaches its end label.
 */
#include "mc/BonusStarMC.h"

namespace {

const runtime::ClipClass<BonusStarMC> registered("BonusStarMC");

}  // namespace

BonusStarMC::BonusStarMC() : Clip("BonusStarMC") { stopAll(); }

runtime::Clip& BonusStarMC::content() const {
  return clip(stat == Kind::Burr ? "_kuriMC" : stat == Kind::Rainbow ? "_starRainbowMC" : "_starShineMC");
}

void BonusStarMC::_start(Kind kind) {
  stat = kind;
  content().playAll();
  content().gotoAndPlay(stat == Kind::Burr ? "KURI_RAPID_START" : "SHINE_RAPID_START");
}

void BonusStarMC::playLoop() {
  if (stat == Kind::Empty) return;
  if (content().currentLabel() != (stat == Kind::Burr ? "KURI_RAPID_END" : "SHINE_RAPID_END")) return;
  // Must come before _end: with stat at Empty, content() would give _starShineMC whatever had been
  // playing.
  content().stopAll();
  _end();
}

void BonusStarMC::getAnimStart() {
  clip("_starGetMC").playAll();
  clip("_getMojiMC").playAll();
}
