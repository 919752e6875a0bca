/*
 * Registers the catalogue's rows with the sound manager, checks names against those same rows, and
 * turns both volumes on.
 */
#include "lib/SoundMaster.h"

#include <algorithm>

#include "lib/SoundCatalogue.h"

namespace {

constexpr int EFFECTS_AT_ONCE = 10;

}  // namespace

SoundMaster::SoundMaster() {
  sm.setCacheSEMax(EFFECTS_AT_ONCE);
  // An effect is registered under its own name but plays row.sound(), so several names can share
  // one library sound.
  for (const auto& row : SoundCatalogue::effects()) sm.addSE(row.name, row.sound(), 0, row.loops, row.volume);
  for (const auto& row : SoundCatalogue::tracks()) sm.addBGM(row.name, row.sound(), 0, row.loops, row.volume);
}

bool SoundMaster::inCatalogue(const std::string& name) {
  const auto named = [&](const SoundCatalogue::Row& row) { return name == row.name; };
  return std::ranges::any_of(SoundCatalogue::effects(), named) || std::ranges::any_of(SoundCatalogue::tracks(), named);
}

void SoundMaster::muteSet() {
  volOnBGM();
  volOnSE();
}
