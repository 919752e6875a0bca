/*
 * Shows and closes the interstitial and counts idle frames to bring it up unasked. show() and
 * close() mirror each other: the one mutes the sound, hides the other ads and places the
 * rectangle, the other undoes this and tells the ad manager that the ad has ended. _isShown guards
 * both, so a second close() does nothing.
 */
#include "system/BaseInterAdMC.h"

#include "Main.h"
#include "dromvel/core/Log.h"
#include "lib/SoundMaster.h"
#include "runtime/Runtime.h"
#include "system/Ad/AdManager.h"

namespace {

void logInfo(const std::string& text) { dromvel::Log::logInfo("BaseInterAdMC", text); }

}  // namespace

BaseInterAdMC::BaseInterAdMC(std::string_view symbol, int defaultHouchiSec)
    : Clip(symbol), main(*Main::getInstance()), houchiFrameLimit(defaultHouchiSec * main.fps) {
  setName(std::string(symbol));
  hide();
  stop();
  clip("closeButton").onPointer(runtime::PointerKind::Up).connect(lifetime(), [this](const auto&) { close(); });
  main.onPointer(runtime::PointerKind::Up).connect(lifetime(), [this](const auto&) { resetHouchiTime(); });
}

void BaseInterAdMC::show(InterAdType interAdType) {
  // A repeated call only mutes again; the start callback and the rectangle are not triggered
  // twice.
  if (_isShown) return main.soundMaster->sm.mute(true);
  _isShown = true;
  AdManager& ads = *main.adManager;
  ads.callInterAdStartCallback(false, interAdType);
  changeDispType(interAdType);
  ads.closeJishaWall();
  ads.closeJishaZengamen();
  main.soundMaster->sm.mute(true);
  ads.hideAllAds();
  ads.showInterAdRectan(&adDummy);
  setVisible(true);
  keepTop();
}

void BaseInterAdMC::close() {
  if (!_isShown) return;
  _isShown = false;
  hide();
  main.setChildIndex(*this, 0);
  main.soundMaster->sm.unMute(true);
  AdManager& ads = *main.adManager;
  ads.closeInterAdRectan();
  ads.unHideAllAds();
  ads.callInterAdEndCallback();
  ads.resetInterAdCondition();
}

void BaseInterAdMC::keepTop() { main.addChild(*this); }

void BaseInterAdMC::setHouchi(bool on, int sec) {
  resetHouchiTime();
  if (sec != -1) {
    logInfo("放置判定時間を変更します。新しい秒数は " + std::to_string(sec) + " 秒です。");
    // Kept in frames, as the loop counts them: 60 seconds at 30 frames a second are 1800.
    houchiFrameLimit = sec * main.fps;
  }
  if (on && main.adManager->adsAllowed()) {
    logInfo("放置時チェックを ON にしました。");
    houchiLoop.start([this] { houchiStep(); });
  } else {
    logInfo("放置時チェックを OFF にしました。");
    houchiLoop.stop();
  }
}

void BaseInterAdMC::houchiStep() {
  const runtime::Point pointer = runtime::Runtime::current().pointerPosition();
  if (pointer != lastPointer) resetHouchiTime();
  lastPointer = pointer;

  const AdManager& ads = *main.adManager;
  // While one of these holds, the count stands still but is not reset, so idle time from before
  // still counts afterwards.
  if (_isShown || main.chudanFlg != 0 || !ads.isReadyInterAdRectan() || ads.isShownJishaZengamen()) return;
  if (++houchiFrameCount < houchiFrameLimit) return;
  // Reset before showing, so that the next wait starts from zero.
  resetHouchiTime();
  show(InterAdType::HOUCHI);
}
