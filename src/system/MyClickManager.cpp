/*
 * Keeps one MyClick for each object that was given a handler or a key, and passes handlers on to
 * it together with their owner. The add and set methods go through entryFor(), which finds the
 * entry or makes it; the lookups by event use find() and make nothing. An entry can outlast its
 * object, so entries whose object is gone are swept out when a new one is made or a whole subtree
 * is removed.
 */
#include "system/MyClickManager.h"

#include "system/MyClick.h"

using runtime::DisplayObject;
using runtime::PointerEvent;

namespace {

// A null handler gives a slot that is never armed, which is how a plain click leaves its press
// empty.
MyClick::Slot slot(const DisplayObject& obj, MyClickManager::Handler handler, const MyClickManager::Owner& owner) {
  return {std::move(handler), owner.value_or(obj.lifetime())};
}

}  // namespace

MyClickManager::MyClickManager() = default;
MyClickManager::~MyClickManager() = default;

void MyClickManager::addEventListener(DisplayObject& obj, Handler click, const Owner& owner) {
  addEventListenerDownUp(obj, nullptr, std::move(click), owner);
}

void MyClickManager::addEventListenerDown(DisplayObject& obj, Handler press, const Owner& owner) {
  addEventListenerDownUp(obj, std::move(press), nullptr, owner);
}

void MyClickManager::addEventListenerDownUp(DisplayObject& obj, Handler press, Handler release, const Owner& owner) {
  entryFor(obj).setDownUp(slot(obj, std::move(press), owner), slot(obj, std::move(release), owner));
}

void MyClickManager::addEventListenerMove(DisplayObject& obj, Handler drag, const Owner& owner) {
  entryFor(obj).setMove(slot(obj, std::move(drag), owner));
}

void MyClickManager::addEventListenerOut(DisplayObject& obj, Handler rollOff, const Owner& owner) {
  entryFor(obj).setOut(slot(obj, std::move(rollOff), owner));
}

// A key alone creates an entry, so hitCheck() is then true without any handler.
void MyClickManager::setKey(DisplayObject& obj, int key) { entryFor(obj).key = key; }
void MyClickManager::setKeySUB(DisplayObject& obj, int key) { entryFor(obj).key_sub = key; }

int MyClickManager::getKey(const PointerEvent& event) const {
  const MyClick* entry = find(event.target.get());
  return entry ? entry->key : 0;
}

int MyClickManager::getKeySUB(const PointerEvent& event) const {
  const MyClick* entry = find(event.target.get());
  return entry ? entry->key_sub : 0;
}

void MyClickManager::removeEventListener(const DisplayObject& obj) {
  std::erase_if(myClickArr, [&](const auto& entry) { return entry->obj.get() == &obj; });
}

void MyClickManager::removeEventListenerAll(const DisplayObject& target) {
  MyClick* own = find(&target);
  if (own) own->clear();
  // The reference is tested first, as isUnder() needs an object that still exists.
  std::erase_if(myClickArr,
                [&](const auto& entry) { return entry.get() != own && (!entry->obj || entry->obj->isUnder(target)); });
}

void MyClickManager::moveTimerStopAll() {
  for (const auto& entry : myClickArr) entry->moveTimerStop();
}

MyClick* MyClickManager::find(const DisplayObject* obj) const {
  for (const auto& entry : myClickArr) {
    // A null target matches nothing; without this test it would match an entry whose object is
    // gone.
    if (obj && entry->obj.get() == obj) return entry.get();
  }
  return nullptr;
}

MyClick& MyClickManager::entryFor(DisplayObject& obj) {
  if (MyClick* entry = find(&obj)) return *entry;
  std::erase_if(myClickArr, [](const auto& entry) { return !entry->obj; });
  // Held by pointer because the entry's listeners capture its address, which must not change when
  // the vector grows.
  return *myClickArr.emplace_back(std::make_unique<MyClick>(obj));
}
