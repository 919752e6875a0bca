#pragma once

#include "pop/BasePop.h"

/// Invites the player to add the game's account on the messaging service as a friend.
class LineAtPop : public BasePop {
 public:
  LineAtPop();

  void _open() { openCommon(); }
  /// False while it is closed.
  bool _loop();

 private:
  enum Tap { ADD = 1, CLOSE };
};
