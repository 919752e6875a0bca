#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Container.h"
#include "runtime/Image.h"
#include "system/MyClickManager.h"

class Main;

/// Turns clips into buttons that shrink while held. A button's art is centred on its origin.
class ButtonManager {
 public:
  static constexpr int NO_KEY = 99999;
  /// The press scale of the game's buttons.
  static constexpr double PRESS_SCALE = 0.9;

  ButtonManager();

  /// The handler runs at the release, and then the button's sound plays. A press within 100 ms of the last one, or
  /// of this call, is ignored. MyClickManager::getKey reads the key from the event. The handler is never called once
  /// the button, or `owner` if one is given, is gone.
  void addEventListenerDownUp(runtime::Container& _buttonMC, MyClickManager::Handler _function, double _scale = 1,
                              int _key = NO_KEY, const MyClickManager::Owner& owner = {});
  /// Call it after registering. An empty name silences the button.
  void changeSoundEfect(const runtime::DisplayObject& _buttonMC, const std::string& _se = "SE_BUTTON");
  /// Unregisters the target, and every button and tap registration under it.
  void removeEventListenerAll(const runtime::DisplayObject& _target);

 private:
  struct Button;

  void release(Button& button, const runtime::PointerEvent& event);

  Main& main;
  runtime::ImagePtr hitAreaImage;
  /// A button's record belongs to its handlers in the tap registry, and goes with them.
  std::vector<std::weak_ptr<Button>> buttons;
};
