#pragma once

#include "runtime/Timer.h"
#include "system/MyClickManager.h"

/// The tap registry's entry for one object: it follows the object's press and runs its drag loop.
class MyClick {
 public:
  struct Slot {
    MyClickManager::Handler call;
    platform::Watch owner;
    bool armed() const { return call && owner.alive(); }
  };

  explicit MyClick(runtime::DisplayObject& object) : obj(object) {}

  // Each is ignored while its slots are taken.
  void setDownUp(Slot onPress, Slot onRelease);
  void setMove(Slot onDrag);
  void setOut(Slot onRollOff);
  /// Drops the handlers and keeps the keys.
  void clear();
  void moveTimerStop() { dragLoop.stop(); }

  const runtime::Ref<> obj;
  int key = 0, key_sub = 0;

 private:
  void listen();
  void down(const runtime::PointerEvent& event);
  void endPress(const Slot& slot, const runtime::PointerEvent& event);
  void dragStep(runtime::PointerEvent event);
  void schedule(const Slot& slot, const runtime::PointerEvent& event) const;

  Slot press, release, drag, rollOff;
  bool down_flg = false;
  runtime::FrameLoop dragLoop;
  platform::Lifetime listening;
};
