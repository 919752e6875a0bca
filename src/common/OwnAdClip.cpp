/*
 * Moves an advertisement clip between a parking place off the screen and the top of the game, and
 * runs its loading animation. A new clip starts parked with the animation stopped.
 */
#include "common/OwnAdClip.h"

#include "Main.h"
#include "dromvel/utility/Device.h"
#include "platform/Platform.h"

OwnAdClip::OwnAdClip(std::string_view symbol, Main& mainIns) : Clip(symbol), main(mainIns) {
  setName(std::string(symbol));
  park();
  stopLoadingAnimation();
}

OwnAdClip::Size OwnAdClip::estimateVisibleArea() {
  Size size{Main::stageWidth, Main::stageHeight};
  if (dromvel::Device::isWindows()) return size;
  const auto [across, down] = platform::Platform::current().device.screen;
  // Extends one side and never shrinks either. With a 600 by 900 design on a 1000 by 2000 screen,
  // 1200000 is not below 900000, so the height becomes 1200.
  if (down * size.width < across * size.height) {
    size.width = across * size.height / down;
  } else {
    size.height = down * size.width / across;
  }
  return size;
}

void OwnAdClip::enter() {
  main.addChild(*this);
  setPosition(0, 0);
  anim_loading.show();
  anim_loading.play();
}

void OwnAdClip::park() {
  constexpr double FAR_AWAY = -3000;
  setPosition(FAR_AWAY, FAR_AWAY);
}

void OwnAdClip::stopLoadingAnimation() {
  anim_loading.hide();
  anim_loading.stop();
}

void OwnAdClip::reportStop() const {
  if (stopCallback) stopCallback();
}
