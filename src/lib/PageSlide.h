#pragma once

#include "runtime/DisplayObject.h"

/// One page pushing another off the screen, both by a fixed step a frame. The pages must outlive it.
class PageSlide {
 public:
  static constexpr double PARKED_X = 2000;

  /// Shows `next` at `fromX`; it takes `frames` to reach the place of `last`.
  PageSlide(runtime::DisplayObject& last, runtime::DisplayObject& next, double fromX, double frames)
      : outgoing(last), incoming(next), restX(last.x()), moveSpeedX((fromX - restX) / frames) {
    incoming.setPosition(fromX, outgoing.y());
    incoming.show();
  }

  /// True once the new page has arrived; the old one is then parked and hidden.
  bool step() {
    incoming.setX(incoming.x() - moveSpeedX);
    outgoing.setX(outgoing.x() - moveSpeedX);
    if (moveSpeedX > 0 ? incoming.x() >= restX : incoming.x() <= restX) return false;
    incoming.setX(restX);
    outgoing.setX(PARKED_X);
    outgoing.hide();
    return true;
  }

 private:
  runtime::DisplayObject& outgoing;
  runtime::DisplayObject& incoming;
  double restX, moveSpeedX;
};
