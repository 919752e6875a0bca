/*
 * Offers the selected stage's hints in order and unlocks one for each finished rewarded video. A
 * tap on a box opens a nested confirmation; its flag, read in kaihoLoop(), starts the video, and
 * the result comes back through adCallBack(), which records the unlock or opens the no-video
 * notice. The stage's numbers are read once in _open(), and the later steps work on those.
 */
#include "pop/HintPop.h"

#include <utility>

#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "lib/Tutility.h"
#include "pop/KaihoPop.h"
#include "pop/NoAdPop.h"
#include "runtime/TextField.h"
#include "system/Ad/AdManager.h"
#include "system/Utils/SysUtil.h"

namespace {

/// A hint box's code is its number.
constexpr int BOXES = 3, CLOSE = 4;
constexpr int LOCKED_FRAME = 1, OPEN_FRAME = 2;

std::string boxName(int number) { return "_dialogMC._hint" + std::to_string(number) + "Btn"; }

}  // namespace

HintPop::HintPop() : BasePop("HintPop") {
  addCloseButton(CLOSE);
  for (int number = 1; number <= BOXES; ++number) addButton(clip(boxName(number)), number);
}

void HintPop::_open() {
  openCommon();
  stageNo = main.pro->getStageSelectNo();
  hintNum = main._tables->getHintNum(stageNo);
  saveKanriNo = main._tables->getSaveKanriNo(stageNo);
  refreshBoxes();
}

// Nothing is shown after the first locked box, so the hints can only be opened in order. With a
// hintNum of 3 and only hint 1 unlocked, box 1 shows its text, box 2 is offered and box 3 is
// hidden.
void HintPop::refreshBoxes() {
  bool offered = false;
  for (int number = 1; number <= BOXES; ++number) {
    runtime::Clip& box = clip(boxName(number));
    const bool unlocked = main.pro->getHintKaihoFlg(saveKanriNo, number) > 0;
    box.setVisible(!offered && (unlocked || number <= hintNum));
    box.gotoAndStop(unlocked ? OPEN_FRAME : LOCKED_FRAME);
    Tutility::toEnabled(box, !unlocked);
    box.text("_noTxt").setText(unlocked ? "ヒント " + std::to_string(number) : "");
    box.text("_hintTxt").setText(unlocked ? main._tables->getHintContent(stageNo, number) : "");
    offered = offered || !unlocked;
  }
}

bool HintPop::_loop() {
  if (stat == 0) return false;
  if (isPlaying()) return true;
  if (kaihoPop) kaihoLoop();
  if (noAdPop) noAdPop->_loop();

  const int code = takeButton();
  if (code == CLOSE) {
    closeCommon();
  } else if (code > 0) {
    if (!kaihoPop) kaihoPop = add<KaihoPop>();
    kaihoPop->_open();
    selectHintNo = code;
  }
  return true;
}

void HintPop::kaihoLoop() {
  kaihoPop->_loop();
  // Reading and clearing the flag in one step makes one press start one video.
  if (std::exchange(kaihoPop->adFlg, 0) == 0) return;
  kaihoPop->changeAdBtnEnabled(false);
  main.adManager->playRewardedAd("StageHint", lifetime(), [this](VideoAdResult result) { adCallBack(result); });
}

// A canceled video changes nothing but the button, so the confirmation stays open for another try.
void HintPop::adCallBack(VideoAdResult _result) {
  kaihoPop->changeAdBtnEnabled(true);
  if (_result == VideoAdResult::FINISHED) {
    main.pro->setHintKaihoFlg(saveKanriNo, selectHintNo);
    SysUtil::sendStageHintEvent(stageNo, std::exchange(selectHintNo, 0));
    refreshBoxes();
    kaihoPop->dogaCloseCommon();
  } else if (_result != VideoAdResult::CANCELED) {
    kaihoPop->closeCommon();
    if (!noAdPop) noAdPop = add<NoAdPop>();
    noAdPop->_open();
  }
}
