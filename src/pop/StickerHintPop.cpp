/*
 * Shows a sticker's hint, or the button that unlocks it, and leads into the sticker's stage.
 * _open() fills in the texts even while the hint is locked; updateBox() decides what is visible,
 * so it runs on opening and again after an unlock. The video goes through a nested confirmation,
 * whose flag serveConfirmation() reads and whose outcome adCallBack() handles.
 */
#include "pop/StickerHintPop.h"

#include <utility>

#include "Main.h"
#include "Tables.h"
#include "lib/OwnMusic.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "pop/KaihoPop.h"
#include "pop/NoAdPop.h"
#include "runtime/TextField.h"
#include "system/Ad/AdManager.h"
#include "system/SceneController.h"

static const runtime::ClipClass<StickerHintPop> registered("StickerHintPop");

StickerHintPop::StickerHintPop() : BasePop("StickerHintPop") {
  addButton(_hintBtn, HINT);
  addButton(_gotoStickerBtn, GO_TO_STAGE);
  addCloseButton(CLOSE);
}

void StickerHintPop::_open(int no) {
  openCommon();
  main.soundMaster->playSE("SE_BUTTON");
  stickerNo = no;
  stageNo = main._tables->getStickerStageNo(no);
  _dialogMC.text("_noTxt").setText(Pro::hoseiStickerNo(no));
  _dialogMC.text("_hintTxt").setText(main._tables->getStickerHint(no));
  _dialogMC.text("_stageTxt").setText("< 第" + std::to_string(Tables::getDispStageNo(stageNo)) + "話 >");
  updateBox();
}

// Going to the stage takes an open hint and a stage that has reached STEP_NEW. If only the hint is
// open, the texts show but the button rests on frame 2, disabled.
void StickerHintPop::updateBox() {
  const bool hintOpen = main.pro->getStickerStat(stickerNo) >= Tables::STICKER_STEP_HINT_KAIHO;
  const bool canGo = hintOpen && main.pro->checkStageStat(stageNo) >= Tables::STEP_NEW;
  _dialogMC.text("_hintTxt").setVisible(hintOpen);
  _dialogMC.text("_stageTxt").setVisible(hintOpen);
  _hintBtn.setVisible(!hintOpen);
  _gotoStickerBtn.gotoAndStop(canGo ? 1 : 2);
  Tutility::toEnabled(_gotoStickerBtn, canGo);
}

bool StickerHintPop::_loop() {
  if (stat == 0) return false;
  if (isPlaying()) return true;
  if (kaihoPop) serveConfirmation();
  if (noAdPop) noAdPop->_loop();
  const int tap = takeButton();
  if (tap == HINT) {
    if (!kaihoPop) kaihoPop = add<KaihoPop>();
    kaihoPop->_open();
  }
  if (tap == CLOSE) closeCommon();
  if (tap == GO_TO_STAGE) goToStage();
  return true;
}

void StickerHintPop::serveConfirmation() {
  kaihoPop->_loop();
  if (!std::exchange(kaihoPop->adFlg, 0)) return;
  // Stays disabled until adCallBack() runs, so no second video can be asked for while one is under
  // way.
  kaihoPop->changeAdBtnEnabled(false);
  main.adManager->playRewardedAd("StickerHint", lifetime(), [this](VideoAdResult result) { adCallBack(result); });
}

void StickerHintPop::adCallBack(VideoAdResult result) {
  kaihoPop->changeAdBtnEnabled(true);
  if (result == VideoAdResult::FINISHED) {
    main.pro->setStickerHintKaiho(stickerNo);
    kaihoPop->dogaCloseCommon();
    updateBox();
  } else if (result != VideoAdResult::CANCELED) {
    kaihoPop->closeCommon();
    if (!noAdPop) noAdPop = add<NoAdPop>();
    noAdPop->_open();
  }
}

// The stage is selected before the scene changes, so that the game scene finds it. The music is
// faded out only when the stage has its own.
void StickerHintPop::goToStage() {
  main.pro->setStageSelectNo(stageNo);
  if (hasOwnMusic(main._tables->getStageTag(stageNo))) main.soundMaster->stopFadeBGM(OWN_MUSIC_FADE_MS);
  main.sceneController->toScene(SceneClass::GameScene);
}
