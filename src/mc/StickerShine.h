#pragma once

#include "runtime/Clip.h"

/// Shows and plays the shine of a sticker's frame if the sticker is rare, else hides and stops it.
inline void showShine(runtime::Clip& shine, int rarity) {
  const bool rare = rarity > 1;
  shine.setVisible(rare);
  rare ? shine.playAll() : shine.stopAll();
}
