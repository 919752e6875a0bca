/*
 * Drives a popup's life through its timeline: openCommon() sets `stat` and plays the opening, a
 * close plays the closing frames, and frameEnd() alone clears `stat` and runs the callback. Taps
 * travel separately, as a code in `btnFlg` that takeButton() collects.
 */
#include "pop/BasePop.h"

#include <utility>

#include "ButtonManager.h"
#include "Main.h"
#include "lib/Tutility.h"

namespace {

constexpr int CLOSED_FRAME = 1, OPEN_FRAME = 10, END_FRAME = 21;
constexpr double PARKED_X = 2000;

}  // namespace

BasePop::BasePop(std::string_view symbol, Frames frames) : Clip(symbol), main(*Main::getInstance()) {
  hide();
  addFrameScript(CLOSED_FRAME, [this] { stop(); });
  // With its own frames, a subclass must see to it that openEnd() and frameEnd() are called;
  // without frameEnd() the popup would count as open for good.
  if (frames == Frames::Own) return;
  addFrameScript(OPEN_FRAME, [this] { openEnd(); });
  addFrameScript(END_FRAME, [this] { frameEnd(); });
}

void BasePop::openCommon() {
  // `stat` is still 1 during the closing, so a popup cannot be reopened until that has ended.
  if (stat > 0) return;
  btnFlg = 0;
  gotoAndPlay("POP_OPEN");
  stat = 1;
  show();
  setPosition(0, 0);
  if (closeBtn) Tutility::toEnabled(*closeBtn, true);
}

void BasePop::closeCommon() {
  if (!isPlaying()) dogaCloseCommon();
}

void BasePop::dogaCloseCommon() {
  if (stat == 0) return;
  if (closeBtn) Tutility::toEnabled(*closeBtn, false);
  gotoAndPlay("POP_CLOSE");
}

void BasePop::openEnd() { stop(); }

void BasePop::frameEnd() {
  stop();
  hide();
  setX(PARKED_X);
  // Cleared before the callback, which may thus open the popup again.
  stat = 0;
  // A copy, since the callback may replace itself.
  if (const auto callBack = callBackFunction) callBack();
}

void BasePop::addCloseButton(runtime::Clip& button, Handler handler, double size) {
  // Remembered so that opening can enable the button and closing disable it.
  closeBtn = button;
  main.buttonManager->addEventListenerDownUp(button, std::move(handler), size, ButtonManager::NO_KEY, lifetime());
}

void BasePop::addCloseButton(int code) { addCloseButton(clip("_dialogMC._closeBtn"), storing(code)); }

void BasePop::addButton(runtime::Clip& button, int code) {
  main.buttonManager->addEventListenerDownUp(button, storing(code), PRESS_SCALE);
}

void BasePop::addSilentButton(runtime::Clip& button, int code) {
  addButton(button, code);
  main.buttonManager->changeSoundEfect(button, "");
}

BasePop::Handler BasePop::storing(int code) {
  return [popup = runtime::Ref<BasePop>(*this), code](const runtime::PointerEvent&) {
    if (popup) popup->btnFlg = code;
  };
}

// 0 means no tap, so button codes must differ from it. Of several taps between two calls, the last
// one counts.
int BasePop::takeButton() { return std::exchange(btnFlg, 0); }

void BasePop::_remove() {
  stop();
  main.buttonManager->removeEventListenerAll(*this);
  closeBtn = {};
  callBackFunction = nullptr;
  removeChildren();
}
