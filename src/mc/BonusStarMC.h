#pragma once

#include "runtime/Clip.h"

/// One of the places in the night sky where a star or a chestnut burr flashes up.
class BonusStarMC : public runtime::Clip {
 public:
  enum class Kind { Empty, Star, Rainbow, Burr };

  BonusStarMC();

  void _start(Kind kind);
  /// Empties the slot on the frame on which what it holds vanishes.
  void playLoop();
  /// Empties the slot at once; its picture runs out by itself.
  void _end() { stat = Kind::Empty; }
  Kind getStat() const { return stat; }

  // The effects leave the slot as it is: a star can be caught twice.
  void getAnimStart();
  void minusAnimStart() { clip("_minusMojiMC").playAll(); }

 private:
  Clip& content() const;

  Kind stat = Kind::Empty;
};
