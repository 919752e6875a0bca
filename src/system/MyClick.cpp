/*
 * Follows the press on one object and hands its events to the stored slots. down() marks the press
 * and starts the drag loop, and endPress() ends both on release or roll-out. Press, release and
 * roll-off calls go through schedule(), while drag calls are made straight from the frame loop.
 */
#include "system/MyClick.h"

#include <utility>

#include "runtime/Runtime.h"

using runtime::PointerEvent;
using runtime::PointerKind;
using runtime::Runtime;

void MyClick::setDownUp(Slot onPress, Slot onRelease) {
  if (press.armed() || release.armed()) return;
  press = std::move(onPress);
  release = std::move(onRelease);
  listen();
}

void MyClick::setMove(Slot onDrag) {
  if (drag.armed()) return;
  drag = std::move(onDrag);
  listen();
}

void MyClick::setOut(Slot onRollOff) {
  if (!rollOff.armed()) rollOff = std::move(onRollOff);
}

void MyClick::clear() {
  listening.renew();
  dragLoop.stop();
  press = release = drag = rollOff = {};
  down_flg = false;
}

void MyClick::listen() {
  obj->onPointer(PointerKind::Down).connect(listening, [this](const PointerEvent& event) { down(event); });
  obj->onPointer(PointerKind::Up).connect(listening, [this](const PointerEvent& event) { endPress(release, event); });
  obj->onPointer(PointerKind::RollOut).connect(listening, [this](const PointerEvent& event) {
    // With a drag handler alone, leaving the object just ends the press: the empty slot schedules
    // nothing.
    endPress(press.armed() || release.armed() ? rollOff : Slot{}, event);
  });
}

void MyClick::down(const PointerEvent& event) {
  if (drag.armed()) {
    dragLoop.stop();
    dragLoop.start([this, event] { dragStep(event); });
  }
  down_flg = true;
  schedule(press, event);
}

void MyClick::endPress(const Slot& slot, const PointerEvent& event) {
  dragLoop.stop();
  // Only the first end of a press counts: a release after a roll-out finds the flag cleared.
  if (std::exchange(down_flg, false)) schedule(slot, event);
}

void MyClick::dragStep(PointerEvent event) {
  Runtime& runtime = Runtime::current();
  // The loop passes a fresh copy each frame, so event.stage is still the point of the press here:
  // pressed at (10, 10), a pointer resting at (14, 10) gives a call every frame.
  if (!drag.armed() || !obj || !obj->isUnder(runtime.root()) || runtime.pointerPosition() == event.stage) return;
  event.stage = runtime.pointerPosition();
  if (event.target) event.local = event.target->globalToLocal(event.stage);
  // A copy, since the handler may remove this entry.
  const auto call = drag.call;
  call(event);
}

void MyClick::schedule(const Slot& slot, const PointerEvent& event) const {
  constexpr int DELAY_MS = 1;
  if (!slot.armed()) return;
  // The lambda holds copies, so the entry may be gone when it runs.
  Runtime::current().later(DELAY_MS, slot.owner, [call = slot.call, event] { call(event); });
}
