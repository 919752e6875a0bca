/*
 * Trades a rewarded video for a continue. A tap sets `adFlg` in one `_loop()` and the next one
 * starts the video, whose result reaches adCallBack(): a finished video grants the continue and
 * closes, a cancelled one leaves the offer open, and other results bring up NoAdPop.
 */
#include "pop/ContinuePop.h"

#include <utility>

#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "lib/Tutility.h"
#include "pop/NoAdPop.h"
#include "system/Ad/AdManager.h"
#include "system/Utils/SysUtil.h"

namespace {

enum Code { WATCH = 1, CLOSE };
// Frames of `_dialogMC`.
enum Page { MORE_TIME = 1, FULL_LIVES };

}  // namespace

ContinuePop::ContinuePop() : BasePop("ContinuePop") {
  addButton(adBtn, WATCH);
  addCloseButton(CLOSE);
}

void ContinuePop::_open() {
  const std::string tag = main._tables->getStageTag(main.pro->getStageSelectNo());
  clip("_dialogMC").gotoAndStop(tag == "SUPER" || tag == "BAREBARE" ? FULL_LIVES : MORE_TIME);
  openCommon();
}

bool ContinuePop::_loop() {
  if (stat == 0) return false;
  if (isPlaying()) return true;
  // Taken before the video branch, so a close tapped in the frame that starts the video is dropped
  // rather than carried out later.
  const int code = takeButton();
  if (std::exchange(adFlg, false)) {
    // Prevents a second request; adCallBack() enables the button again.
    changeAdBtnEnabled(false);
    main.adManager->playRewardedAd("Continue", lifetime(), [this](VideoAdResult result) { adCallBack(result); });
    // A close in this frame would end the play and leave the video's reward to the next bonus game.
    return true;
  }
  if (noAdPop) noAdPop->_loop();
  if (code == WATCH) adFlg = true;
  if (code == CLOSE) closeCommon();
  return true;
}

void ContinuePop::adCallBack(VideoAdResult _result) {
  changeAdBtnEnabled(true);
  if (_result == VideoAdResult::FINISHED) {
    main.continueFlg = 1;
    main.pro->setInterBonusContinueFlg();
    SysUtil::sendEvent("Continue", main.pro->getStageSelectNo());
    closeCommon();
  } else if (_result != VideoAdResult::CANCELED) {
    // Made on first need and then reused; `_loop()` above keeps it running.
    if (!noAdPop) noAdPop = add<NoAdPop>();
    noAdPop->_open();
  }
}

void ContinuePop::changeAdBtnEnabled(bool enabled) { Tutility::toEnabled(adBtn, enabled); }
