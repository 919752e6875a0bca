/*
 * Shows and hides the loading overlay and records a press of its cancel button.
 */
#include "dromvel/pop/BaseVideoLoading.h"

namespace dromvel {

BaseVideoLoading::BaseVideoLoading(const char* symbol, runtime::Point centre)
    : BaseClipClass("BaseVideoLoading", symbol) {
  setPosition(centre);
  close();
}

void BaseVideoLoading::show() {
  // Adding it again puts it above its siblings; without a parent it only becomes visible.
  if (parent()) parent()->addChild(*this);
  setVisible(true);
  _isCancel = false;
  play();
}

void BaseVideoLoading::close() {
  hide();
  // Rewinds, so that the next show() plays the animation from its first frame.
  gotoAndStop(1);
}

void BaseVideoLoading::setCancelButton(runtime::DisplayObject& cancelBtn) {
  cancelBtn.onPointer(runtime::PointerKind::Up).connect(lifetime(), [this](const auto&) { _isCancel = true; });
}

}  // namespace dromvel
