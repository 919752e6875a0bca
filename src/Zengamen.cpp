/*
 * Moves the full-screen ad on and off the stage in step with its loader. A start shows the loading
 * animation, and then the loader accepts the page, the loader fails, or the timer closes the clip.
 */
#include "Zengamen.h"

#include "Main.h"
#include "system/MainShori.h"

namespace {

constexpr long long LOAD_TIMEOUT_MS = 3000;
constexpr int JAPANESE_LAYOUT = 1, OTHER_LAYOUT = 2;

}  // namespace

Zengamen::Zengamen(Main& mainIns, const std::string& lang)
    : OwnAdClip("Zengamen", mainIns),
      adZengamen(*this, Main::appID, MainShori::instance()->vNo, static_cast<int>(visibleArea.height),
                 static_cast<int>(visibleArea.width)) {
  mc_adFrame.gotoAndStop(lang == "ja" ? JAPANESE_LAYOUT : OTHER_LAYOUT);
  mc_adFrame.clip("button_close").onPointer(runtime::PointerKind::Down).connect(lifetime(), [this](const auto&) {
    call_zengamen_stop();
  });
}

void Zengamen::_start() {
  if (hasFailed) return;
  const Clip& mc_adDummy = clip("mc_adDummy");
  // Must come before the loader's _start, which uses the web view that _set creates.
  adZengamen._set({mc_adDummy.x(), mc_adDummy.y(), AdZengamen::WIDTH, AdZengamen::HEIGHT});
  mc_adFrame.hide();
  enter();
  // Armed before loading, because a load can fail inside _start, and _error must then find a
  // running timer to stop.
  timer.start(LOAD_TIMEOUT_MS, [this] { call_zengamen_stop(); });
  adZengamen._start();
}

void Zengamen::call_zengamen_stop() {
  timer.stop();
  removeFromParent();
  park();
  stopLoadingAnimation();
  adZengamen._stop();
  reportStop();
}

void Zengamen::_complete() {
  timer.stop();
  mc_adFrame.show();
  stopLoadingAnimation();
}

// Unlike a close, this does not call the stop callback. The loader's _stop clears its verdict, so
// hasFailed alone remembers the failure.
void Zengamen::_error() {
  hasFailed = true;
  timer.stop();
  park();
  stopLoadingAnimation();
  adZengamen._stop();
}
