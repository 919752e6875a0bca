/*
 * Turns presses into ripple animations taken from a pool that grows on demand. The pointer
 * handlers only set tapFlg and the point; tapEffectLoop() later starts the ripple and steps the
 * pool.
 */
#include "game/Ripples.h"

#include <algorithm>

#include "Main.h"
#include "lib/TapEffect/TapMC.h"
#include "lib/Tutility.h"
#include "system/MyClickManager.h"

using runtime::PointerEvent;

namespace {

constexpr std::size_t MAX_RIPPLES = 31;

}  // namespace

Ripples::Ripples(Main& main, runtime::Clip& layer, runtime::DisplayObject& stage) : fps(main.fps), tapAreaMC(layer) {
  Tutility::toEnabled(layer, false);
  const auto pressed = [this](const PointerEvent&) { tapFlg = Tap::Pressed; };
  const auto movedOrLifted = [this](const PointerEvent& event) {
    tapMCPoint = event.stage;
    // Only the first move or lift after a press counts, so a pointer moving without a press leaves
    // nothing.
    if (tapFlg == Tap::Pressed) tapFlg = Tap::Due;
  };
  main.myClickManager->addEventListenerDownUp(stage, pressed, movedOrLifted, life);
  main.myClickManager->addEventListenerMove(stage, movedOrLifted, life);
}

void Ripples::tapEffectLoop() {
  if (tapFlg == Tap::Due) {
    tapFlg = Tap::Idle;
    startRipple();
  }
  for (const auto& ripple : TAP_ARR) ripple->_loop();
}

void Ripples::startRipple() {
  auto idle = std::ranges::find_if(TAP_ARR, [](const auto& ripple) { return !ripple->isStat(); });
  if (idle == TAP_ARR.end()) {
    // With 31 ripples still running, the press is dropped.
    if (TAP_ARR.size() == MAX_RIPPLES) return;
    // insert() may move the vector's storage, so its result replaces the old iterator.
    idle = TAP_ARR.insert(idle, tapAreaMC.add<TapMC>(fps));
  }
  (*idle)->setPosition(tapMCPoint);
  (*idle)->_start();
}
