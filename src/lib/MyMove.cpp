/*
 * Steps an object along a straight line by shrinking the distance that remains.
 */
#include "lib/MyMove.h"

#include <cmath>

void MyMove::moveSet(runtime::DisplayObject& object, runtime::Point from, runtime::Point to, double factor) {
  moved = object;
  start = from;
  end = to;
  moveMoveSpeed = factor;
  moveDis = moveDisMax = std::hypot(to.x - from.x, to.y - from.y);
}

bool MyMove::play_loop() {
  if (!moved) return false;
  moveDis *= moveMoveSpeed;
  if (moveDis >= 1) {
    // With 100 pixels and a factor of 0.8, the first step leaves 80, so the object stands a fifth
    // of the way along. A slide of zero length never gets here, which avoids dividing by zero.
    moved->setPosition(end + (start - end) * (moveDis / moveDisMax));
    return false;
  }
  moved->setPosition(end);
  moved = {};
  return true;
}
