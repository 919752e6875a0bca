#pragma once

#include "runtime/DisplayObject.h"

/// Slides an object: each frame the distance left shrinks by a factor, and under one pixel the object snaps into place.
class MyMove {
 public:
  static constexpr double USUAL_FACTOR = 0.8;

  /// From where the object stands. Replaces a running slide.
  void moveSet(runtime::DisplayObject& object, double endX, double endY, double factor = USUAL_FACTOR) {
    moveSet(object, object.position(), {endX, endY}, factor);
  }
  void moveSet(runtime::DisplayObject& object, runtime::Point from, runtime::Point to, double factor = USUAL_FACTOR);
  /// One step. True on the step on which the object arrives.
  bool play_loop();
  bool isMoving() const { return static_cast<bool>(moved); }
  void _remove() { moved = {}; }

 private:
  runtime::Ref<> moved;
  runtime::Point start, end;
  double moveMoveSpeed = USUAL_FACTOR;
  double moveDis = 0, moveDisMax = 0;
};
