#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/DisplayObject.h"

class MyClick;

/// The tap registry. Press, release and roll-off handlers run 1 ms after their event, drag handlers once a frame.
///
/// An entry goes with its object, and no handler is called once its owner is gone. The owner is the object itself
/// unless one is given: give one wherever the object can outlive what the handler uses.
class MyClickManager {
 public:
  using Handler = std::function<void(const runtime::PointerEvent&)>;
  using Owner = std::optional<platform::Watch>;

  MyClickManager();
  ~MyClickManager();

  // These three share their slots: on an object that has one of them, another is ignored.
  /// A click: the release over the object of a press that began on it.
  void addEventListener(runtime::DisplayObject& obj, Handler click, const Owner& owner = {});
  void addEventListenerDown(runtime::DisplayObject& obj, Handler press, const Owner& owner = {});
  void addEventListenerDownUp(runtime::DisplayObject& obj, Handler press, Handler release, const Owner& owner = {});
  /// Called each frame while a press lasts and the pointer is away from where it was pressed.
  void addEventListenerMove(runtime::DisplayObject& obj, Handler drag, const Owner& owner = {});
  /// Called when the pointer leaves during a press, which cancels the press. It needs one of the first three.
  void addEventListenerOut(runtime::DisplayObject& obj, Handler rollOff, const Owner& owner = {});

  void setKey(runtime::DisplayObject& obj, int key);
  void setKeySUB(runtime::DisplayObject& obj, int key);
  /// The key of the event's target, the innermost object hit; 0 if it has none.
  int getKey(const runtime::PointerEvent& event) const;
  int getKeySUB(const runtime::PointerEvent& event) const;

  /// A call that is already scheduled is still made.
  void removeEventListener(const runtime::DisplayObject& obj);
  /// Drops the entries under the target, at any depth. The target's own entry loses its handlers and keeps its keys.
  void removeEventListenerAll(const runtime::DisplayObject& target);
  /// Ends every drag; the presses last.
  void moveTimerStopAll();
  bool hitCheck(const runtime::DisplayObject& obj) const { return find(&obj) != nullptr; }

 private:
  MyClick* find(const runtime::DisplayObject* obj) const;
  MyClick& entryFor(runtime::DisplayObject& obj);

  std::vector<std::unique_ptr<MyClick>> myClickArr;
};
