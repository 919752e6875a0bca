#pragma once

#include "pop/BasePop.h"

/// Asks whether the player enjoys the game, and invites one who does to write a store review.
class ReviewPop : public BasePop {
 public:
  ReviewPop();

  void _open();
  /// False while it is closed.
  bool _loop();

 private:
  enum Tap { ENJOYS = 1, UNDECIDED, DISLIKES, REVIEW, NO_REVIEW, CLOSE };

  void showPanel(const Clip& shown);

  Clip& _questionMC = clip("_dialogMC._questionMC");
  Clip& _reviewMC = clip("_dialogMC._reviewMC");
  Clip& _endMC = clip("_dialogMC._endMC");
};
