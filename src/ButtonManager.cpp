/*
 * Registers a clip as a button by laying an invisible-to-layout hit area over it and routing that
 * area's taps through the tap registry. A press shrinks the clip, a release restores it, runs the
 * handler and plays the sound, and sliding out restores it without either. The state of each
 * button lives in a shared record held by its tap handlers, while the manager keeps weak
 * references for changing sounds.
 */
#include "ButtonManager.h"

#include <utility>

#include "Main.h"
#include "lib/SoundMaster.h"
#include "runtime/Bitmap.h"
#include "runtime/Runtime.h"

using runtime::PointerEvent;
using runtime::Runtime;

struct ButtonManager::Button {
  static constexpr int DOUBLE_TAP_MS = 100;

  runtime::Ref<> clip, hitArea;
  MyClickManager::Handler function;
  double effectScale, stdScaleX, stdScaleY;
  long long oldTapTime;
  std::string sound = "SE_BUTTON";
  bool swallowing = false;

  void press(const PointerEvent& event) {
    // After an accepted press at 1000 ms, one at 1060 is swallowed and leaves oldTapTime alone, so
    // one at 1100 counts again.
    swallowing = event.timeMs - oldTapTime < DOUBLE_TAP_MS;
    if (swallowing) return;
    oldTapTime = event.timeMs;
    scaleTo(effectScale);
  }

  /// False for a press that was swallowed.
  bool endPress() {
    // Clears the mark, so that one swallowed press silences one release and not the next.
    if (std::exchange(swallowing, false)) return false;
    scaleTo(1);
    return true;
  }

  /// The hit area keeps its size on screen, so that the button does not shrink out from under the finger.
  void scaleTo(double share) {
    // The hit area is a child of the clip, so at a share of 0.9 its own scale of 1 / 0.9 cancels
    // the shrinking. Either may be gone by now.
    if (!clip || !hitArea) return;
    hitArea->setScale(1 / share);
    clip->setScaleX(stdScaleX * share);
    clip->setScaleY(stdScaleY * share);
  }
};

ButtonManager::ButtonManager()
    : main(*Main::getInstance()), hitAreaImage(Runtime::current().library().createImage("scrollDummyBmp")) {
  if (!hitAreaImage) throw runtime::ArtError("no image scrollDummyBmp");
}

void ButtonManager::addEventListenerDownUp(runtime::Container& _buttonMC, MyClickManager::Handler _function,
                                           double _scale, int _key, const MyClickManager::Owner& owner) {
  const auto hitArea = std::make_shared<runtime::Clip>();
  const auto bitmap = hitArea->add<runtime::Bitmap>(hitAreaImage);
  // Measured before the hit area joins the clip, whose size would otherwise include it.
  bitmap->setWidth(_buttonMC.width());
  bitmap->setHeight(_buttonMC.height());
  bitmap->centre();
  hitArea->setChildTapsEnabled(false);
  _buttonMC.addChild(hitArea);

  const auto button =
      std::make_shared<Button>(Button{_buttonMC, *hitArea, std::move(_function), _scale, _buttonMC.scaleX(),
                                      _buttonMC.scaleY(), Runtime::current().now()});
  // Registering is the moment when records of vanished buttons are dropped, which keeps the list
  // from growing.
  std::erase_if(buttons, [](const auto& record) { return record.expired(); });
  buttons.push_back(button);

  MyClickManager& taps = *main.myClickManager;
  taps.addEventListenerDownUp(
      *hitArea, [button](const PointerEvent& event) { button->press(event); },
      [this, button](const PointerEvent& event) { release(*button, event); }, owner);
  taps.addEventListenerOut(
      *hitArea, [button](const PointerEvent&) { button->endPress(); }, owner);
  if (_key != NO_KEY) taps.setKey(*hitArea, _key);
}

void ButtonManager::changeSoundEfect(const runtime::DisplayObject& _buttonMC, const std::string& _se) {
  for (const auto& record : buttons) {
    if (const auto button = record.lock(); button && button->clip.get() == &_buttonMC) button->sound = _se;
  }
}

void ButtonManager::removeEventListenerAll(const runtime::DisplayObject& _target) {
  main.myClickManager->removeEventListenerAll(_target);
}

void ButtonManager::release(Button& button, const PointerEvent& event) {
  // The order matters: endPress() must run even for a swallowed press, to clear its mark.
  if (!button.clip || !button.endPress()) return;
  button.function(event);
  main.soundMaster->playSE(button.sound);
}
