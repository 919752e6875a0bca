/*
 * Plays the cover's timeline and checks each frame whether it has opened; startFadeOut() starts
 * that check, so startFadeIn()'s callback depends on it.
 */
#include "system/BaseLoading.h"

#include <utility>

namespace {

enum Face { LoadingFace = 1, PreInterFace = 2 };

}  // namespace

void BaseLoading::startFadeOut() {
  check.start([this] {
    if (!isFinishedFadeIn()) return;
    check.stop();
    // Emptied before the call, so the callback may set a new one.
    if (const auto callback = std::exchange(fadeInCallback, nullptr)) callback();
  });
  gotoAndPlay(Closing);
}

void BaseLoading::startFadeIn(std::function<void()> callback) {
  fadeInCallback = std::move(callback);
  gotoAndPlay(Held);
}

void BaseLoading::changeToLoading() { inner->gotoAndStop(LoadingFace); }
void BaseLoading::changeToPreInter() { inner->gotoAndStop(PreInterFace); }
