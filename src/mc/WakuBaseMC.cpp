/*
 * Shows one stage as a frame with an idle look and a selected look, and plays its NEW mark, clear
 * stamp and unlock animation. changeStage binds the frame to a row of the stage table, and the
 * other methods read the saved state of that row through stageNo. The page starts the animations
 * and then polls for their end; during an unlock it also has to keep calling _loop, which drives
 * the frame's scale.
 */
#include "mc/WakuBaseMC.h"

#include <array>

#include "Main.h"
#include "Tables.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Picture.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "runtime/TextField.h"

namespace {

/// The frames that differ only in their art.
template <const char* symbol>
struct WakuDesign : WakuBaseMC {
  WakuDesign() : WakuBaseMC(symbol) {}
};
// These are named arrays because a string literal cannot be a template argument, while the address
// of a static array can.
constexpr char WAKU_1[] = "Waku1MC", WAKU_2[] = "Waku2MC", WAKU_3[] = "Waku3MC", WAKU_4[] = "Waku4MC",
               WAKU_LAST[] = "WakuLstMC";
const runtime::ClipClass<WakuDesign<WAKU_1>> waku1(WAKU_1);
const runtime::ClipClass<WakuDesign<WAKU_2>> waku2(WAKU_2);
const runtime::ClipClass<WakuDesign<WAKU_3>> waku3(WAKU_3);
const runtime::ClipClass<WakuDesign<WAKU_4>> waku4(WAKU_4);
const runtime::ClipClass<WakuDesign<WAKU_LAST>> wakuLast(WAKU_LAST);

/// The frame's scale on frames 1 to 17 of the unlock clip; after them it is 1.
constexpr std::array KAIHO_ANIM_SCALE_ARR{1.0,   0.996, 0.991, 0.987, 0.983, 0.978, 0.974, 0.97, 0.966,
                                          0.961, 0.957, 1.005, 1.052, 1.1,   1.075, 1.05,  1.025};

}  // namespace

WakuBaseMC::WakuBaseMC(std::string_view symbol) : Clip(symbol), main(*Main::getInstance()) {
  for (Clip* effect : {&_kaihoAnimMC, &_kaihoHikariMC}) {
    effect->hide();
    effect->stopAll();
    Tutility::toEnabled(*effect, false);
  }
}

void WakuBaseMC::changeStage(int row) {
  Tables& tables = *main._tables;
  // Has to be set first: getIsTouch, animStop and showLook read stageNo, not `row`.
  stageNo = row;
  // A page can have more slots than there are rows left. Such a frame is hidden, and none of the
  // lookups below is made for it.
  if (row > tables.getStageNum()) {
    hide();
    stopAll();
    useFlg = false;
    return;
  }
  isBonus = tables.getStageIsBonus(row) > 0;
  BitmapDataMaster& images = *main.bitmapDataMaster;
  showPicture(_dialogMC.clip("_stageTitleMC"), images.getTitleBmp(row));
  showPicture(_stageSamuneMC, getIsTouch() ? images.getStageBmp(row) : images.getStageGreyBmp(row));
  for (int k = 1; k <= SEAL_STAGE_MAX; ++k) {
    sealCheck(k).gotoAndStop(main.pro->getStickerStatLocal(row, k) >= Tables::STICKER_STEP_KAIHO ? 2 : 1);
  }
  _clearMarkMC.setPosition(tables.getClearPosX(row), tables.getClearPosY(row));
  // Comes last because it ends in setStageNo, which needs the new isBonus to pick the numbering.
  animStop();
}

// The comparison is strict, so a stage still waiting in STEP_KAIHO_TAIKI counts as locked and
// keeps its grey picture until kaihoAnimStart.
bool WakuBaseMC::getIsTouch() const { return main.pro->checkStageStat(stageNo) > Tables::STEP_KAIHO_TAIKI; }

void WakuBaseMC::animStop() {
  // Stopping comes first; after newMarkAnimPlay it would halt the NEW mark as well.
  stopAll();
  gotoAndStop("ANIM_STOP");
  if (main.pro->checkStageStat(stageNo) == Tables::STEP_NEW) newMarkAnimPlay();
  notSelectStage();
}

void WakuBaseMC::selectStage() {
  gotoAndPlay("ANIM_START");
  showLook(true);
  _newMarkMC.gotoAndStop("newmark");
}

void WakuBaseMC::notSelectStage() { showLook(false); }

void WakuBaseMC::showLook(bool selected) {
  _haikeiMC.gotoAndStop(selected ? 2 : 1);
  _stageNoMC.gotoAndStop(selected ? 2 : 1);
  setStageNo();
  _dialogMC.clip("_stageTitleMC").setVisible(selected);
  // The sticker checks belong to the idle look. A stage with 2 stickers shows checks 1 and 2
  // there; when selected the count is 0, which hides them all along with the seal mark.
  const int checks = selected ? 0 : main._tables->getStickerNum(stageNo);
  for (int k = 1; k <= SEAL_STAGE_MAX; ++k) sealCheck(k).setVisible(k <= checks);
  _dialogMC.clip("_sealMarkMC").setVisible(checks > 0);
}

void WakuBaseMC::setStageNo() {
  const int number = isBonus ? Tables::getDispBonusStageNo(stageNo) : Tables::getDispStageNo(stageNo);
  _stageNoMC.text("_stageNoTxt").setText(std::to_string(number));
}

void WakuBaseMC::newMarkAnimPlay() {
  _newMarkMC.show();
  _newMarkMC.gotoAndPlay("newmark");
}

void WakuBaseMC::clearMarkAnimStop() {
  _clearMarkMC.gotoAndStop(_clearMarkMC.totalFrames());
  _clearMarkMC.show();
}

bool WakuBaseMC::checkClearMartAnimEnd() {
  // The stamp's sound depends on this being polled while the clip is on that label.
  if (_clearMarkMC.currentLabel() == "SE_PON") main.soundMaster->playSE("SE_PON");
  return _clearMarkMC.atLastFrame();
}

void WakuBaseMC::kaihoAnimStart() {
  kaihoAnimFlg = true;
  for (Clip* effect : {&_kaihoAnimMC, &_kaihoHikariMC}) {
    effect->show();
    effect->playAll();
  }
  _newMarkMC.playAll();
  BitmapDataMaster& images = *main.bitmapDataMaster;
  showPicture(_kaihoAnimMC.clip("_stageSamuneMC"), images.getStageBmp(stageNo));
  showPicture(_kaihoAnimMC.clip("_stageSamuneGreyMC"), images.getStageGreyBmp(stageNo, isBonus));
  // The frame's own picture was grey while the stage was locked, so it is replaced now and is in
  // colour when the effect ends.
  showPicture(_stageSamuneMC, images.getStageBmp(stageNo));
  main.soundMaster->playSE("SE_STAGE_KAIHO");
}

void WakuBaseMC::_loop() {
  if (!kaihoAnimFlg) return;
  // Frames count from 1 and the table from 0: frame 11 gives the smallest scale, 0.957, frame 14
  // the largest, 1.1, and frame 18 onwards gives 1.
  const int step = _kaihoAnimMC.currentFrame() - 1;
  setScale(step < std::ssize(KAIHO_ANIM_SCALE_ARR) ? KAIHO_ANIM_SCALE_ARR[step] : 1);
  // Tested after the scale is set, so the last frame still gets its own; from then on _loop leaves
  // the scale alone.
  kaihoAnimFlg = !_kaihoAnimMC.atLastFrame();
}
