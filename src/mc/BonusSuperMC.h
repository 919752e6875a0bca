#pragma once

#include "runtime/Clip.h"

/// What comes at the runner: a block at head height, a mushroom on the ground, or a life overhead.
class BonusSuperMC : public runtime::Clip {
 public:
  /// Poison has two numbers so that an even draw gives it as often as a block.
  enum Pattern { NONE, BLOCK, KINOKO, DOKU, BLOCK_AND_KINOKO, DOKU_TWIN, LIFE };

  BonusSuperMC();
  void iniObstacle();
  /// Hides nothing: call iniObstacle first.
  void _start(Pattern pattern);
  void lifGetAnimStart() { lifeBlockMC.play(); }
  Pattern getStat() const { return stat; }
  void setStat(Pattern pattern) { stat = pattern; }
  bool hasBlock() const { return stat == BLOCK || stat == BLOCK_AND_KINOKO; }
  bool hasPoison() const { return stat == DOKU || stat == DOKU_TWIN; }

 private:
  Clip& normalBlockMC = clip("_normalBlockMC");
  Clip& normalKinokoMC = clip("_normalKinokoMC");
  Clip& dokuKinokoMC = clip("_dokuKinokoMC");
  Clip& lifeBlockMC = clip("_lifeBlockMC");
  Pattern stat = NONE;
};
