/*
 * Drives a bonus game as a chain of steps held in `animStat`: `runStep` polls the current step
 * each time it is called, and the matching end method moves on to the next. Between countdown and
 * finish the game's own `runPlay` has control and calls `countLoop`, which keeps the time and ends
 * the play. After the finish wait the score goes either to the result or to the continue prompt,
 * whose answer arrives in `callBackContinuePop` and can lead back to the countdown once.
 */
#include "stage/BonusStage.h"

#include <algorithm>
#include <cmath>

#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "pop/BonusPop.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"
#include "system/MyClickManager.h"

using runtime::Clip;

namespace {

constexpr int PLAY_SECONDS = 30, CONTINUE_SECONDS = 10;
constexpr int POINT_MAX = 99999;
constexpr double FINISH_SECONDS = 1.5;
constexpr double SHRINK_PER_DIGIT = 0.1;
constexpr int ZERO_FRAME = 10;
/// Popups that a bonus game opens in its middle, where reading their art would cost a frame.
constexpr const char* LATER_ART[] = {"BonusPop", "ContinuePop"};

// Frames 1 to 9 show their own number and zero has frame 10, so a timer at 30 puts the tens on
// frame 3 and the ones on frame 10.
void showDigit(Clip& clip, int digit) { clip.gotoAndStop(digit == 0 ? ZERO_FRAME : digit); }

/// Those of every stage, and those of the frame that the games share.
constexpr std::string_view COMMON_CUES[] = {"SE_CHAR_TAP",  "SE_CAMERA", "SE_ITEM_GET", "SE_STAGE_KAIHO",
                                            "SE_START_BTN", "SE_BUTTON", "SE_PAKA",     "SE_COUNT_DOWN",
                                            "SE_GUNGUN",    "SE_FINISH"};

}  // namespace

// `timed` is declared ahead of the clips because their initialisers choose names by it. The cues
// are kept as views, so the text behind them must outlive the stage; string literals do.
BonusStage::BonusStage(const std::string& tag, Kind kind, Cues cues)
    : STAGE_BASE(tag), timed(kind == Kind::Timed), cues(std::begin(COMMON_CUES), std::end(COMMON_CUES)) {
  this->cues.insert(this->cues.end(), cues.begin(), cues.end());
  if (timed) {
    setTimer(PLAY_SECONDS);
    pointTotalMC.gotoAndStop(tag);
  }
  if (find("_wakuMC")) picture("_wakuMC");
  clearPointText.hide();
  setumeiPopMC.gotoAndStop("POP_OPEN");
  setumeiPopMC.stopAll();
  main.myClickManager->addEventListener(
      closeBtn, [this](const auto&) { onPopClose(); }, lifetime());
  // The stage is made under the loading cover, and the library keeps what it has read.
  for (const char* symbol : LATER_ART) runtime::Runtime::current().library().timeline(symbol);
}

void BonusStage::_start() {
  // A continue that an earlier play left unused is not this one's.
  main.continueFlg = 0;
  const int row = main.pro->getStageSelectNo();
  CLEAR_POINT = main._tables->getBonusCondi1(row);
  clearPointText.setText(std::to_string(CLEAR_POINT) + main._tables->getBonusUnit(row) + "でクリア！");
  addPoint(0);
  changeAnimStat(STEP_OP);
}

void BonusStage::_remove() {
  if (bonusPop) bonusPop->_remove();
  STAGE_BASE::_remove();
}

void BonusStage::soundControler(const std::string& label) {
  if (std::ranges::count(cues, soundOf(label)) > 0) STAGE_BASE::soundControler(label);
}

bool BonusStage::isIdle() const {
  // The play is step 1 and the games' own 5 to 99. The opening, the rules and the countdown (2 to
  // 4), the finish (100) and the first-time popup (200) fall outside.
  return animStat == STEP_TAIKI || (animStat > STEP_COUNT_DOWN && animStat < STEP_FINISH);
}

void BonusStage::runStep() {
  switch (animStat) {
    case STEP_OP:
      if (runOpening()) endOpening();
      break;
    case STEP_BONUS_POP:
      if (!bonusPop->_loop()) openSetumeiPop();
      break;
    case STEP_SETUMEI_POP:
      if (finished(setumeiPopMC)) endSetumeiPop();
      break;
    case STEP_COUNT_DOWN:
      if (reached(startContMC, "COUNT_END")) endCountDown();
      break;
    case STEP_FINISH:
      if (waited(FINISH_SECONDS)) endFinishWait();
      break;
    default:
      runPlay();
      // The play may have ended within this very call; a tap still pending must not reach the game
      // after that.
      if (animStat == STEP_FINISH) dropTap();
  }
}

// Usable in a game's member initialisers, since `playButtons` belongs to the base and is built
// before them. The button is shown in `endSetumeiPop` and enabled in `endCountDown`.
Clip& BonusStage::playButton(Clip& button) {
  Tutility::toEnabled(button, false);
  playButtons.emplace_back(button);
  return hidden(button);
}

bool BonusStage::checkBonusPop() {
  if (main.pro->getFirstBonusFlg() != 0) return false;
  bonusPop = add<BonusPop>();
  main.pro->firstEndBonusFlg();
  bonusPop->_open();
  return true;
}

void BonusStage::endOpening() {
  checkBonusPop() ? changeAnimStat(STEP_BONUS_POP) : openSetumeiPop();
  sound().stopSE("SE_UDE_MOVE");
}

void BonusStage::openSetumeiPop() {
  setumeiPopMC.show();
  setumeiPopMC.gotoAndPlay("POP_OPEN");
  changeAnimStat(STEP_SETUMEI_POP);
  sound().playSE("SE_BUTTON");
}

void BonusStage::onPopClose() {
  // A second tap would start the closing animation over. The step does not change here: `runStep`
  // waits for the clip to finish.
  Tutility::toEnabled(closeBtn, false);
  setumeiPopMC.gotoAndPlay("POP_CLOSE");
  sound().playSE("SE_BUTTON");
}

void BonusStage::endSetumeiPop() {
  setumeiPopMC.hide();
  for (Clip& button : playButtons) button.show();
  startCountDown();
}

void BonusStage::startCountDown() {
  startContMC.playAll();
  changeAnimStat(STEP_COUNT_DOWN);
}

void BonusStage::endCountDown() {
  startContMC.hide();
  counterMC.show();
  pointTotalMC.show();
  clearPointText.show();
  for (Clip& button : playButtons) Tutility::toEnabled(button, true);
  changeAnimStat(STEP_TAIKI);
  sound().stopSE("SE_COUNT_DOWN");
  // Comes last so that a step chosen by the game is not overwritten with STEP_TAIKI.
  beginPlay();
}

bool BonusStage::countLoop() {
  // At 24 frames a second, frames 24, 48 and so on count. The game hears of the last second before
  // the play is finished, and the return value also covers a finish that `secondPassed` itself
  // brought about.
  if (++keikaCnt % fps() == 0) {
    timed ? setTimer(secondsLeft - 1) : countSurvivedSecond();
    secondPassed();
    if (timed ? secondsLeft == 0 : atPointMax()) finishPlay();
  }
  return animStat != STEP_FINISH;
}

void BonusStage::setTimer(int seconds) {
  secondsLeft = seconds;
  showDigit(counterMC.clip("_zyuMC"), seconds / 10);
  showDigit(counterMC.clip("_ichiMC"), seconds % 10);
}

void BonusStage::countSurvivedSecond() {
  addPoint(1);
  // Shrinks the score once for each new digit: at 10 points the scale becomes 0.9 and `keta` 2, at
  // 100 points 0.8 and `keta` 3.
  if (point >= std::pow(10, keta)) pointTotalMC.setScale(1 - SHRINK_PER_DIGIT * keta++);
}

void BonusStage::addPoint(int gain) {
  point = std::max(0, point + gain);
  pointText.setText(std::to_string(point));
}

void BonusStage::loseLife() { setLivesLost(failNum + 1); }

void BonusStage::regainLife() { setLivesLost(failNum - 1); }

void BonusStage::setLivesLost(int count) {
  failNum = std::clamp(count, 0, LIFE_MAX);
  for (int n = 1; n <= LIFE_MAX; ++n) counterMC.clip("_life" + std::to_string(n) + "MC").setVisible(n > failNum);
}

void BonusStage::announceSpeedUp() {
  Clip& notice = clip("_speedUpAnimMC");
  notice.show();
  notice.gotoAndPlay("DISPLAY_START");
  sound().playSE("SE_GUNGUN");
}

bool BonusStage::atPointMax() const { return !timed && point >= POINT_MAX; }

void BonusStage::finishPlay() {
  finishMC.playAll();
  sound().playSE("SE_FINISH");
  beginWait(STEP_FINISH);
}

void BonusStage::endFinishWait() {
  main.bonusPoint = point;
  // A second continue is not offered, nor one to a survival score that is already at the maximum.
  if (innerContinueFlg || atPointMax()) return checkResult();
  bonusContinueFlg = 1;
  changeAnimStat(STEP_END);
}

void BonusStage::callBackContinuePop() {
  if (main.continueFlg == 0) return checkResult();
  main.continueFlg = 0;
  innerContinueFlg = true;
  finishMC.gotoAndStop(1);
  if (timed) {
    // The play can end in the middle of a second, so the count restarts to give the first new
    // second its full length. The score carries over.
    keikaCnt = 0;
    setTimer(CONTINUE_SECONDS);
  } else {
    setLivesLost(0);
  }
  continuePlay();
  sound().playSE("SE_GUNGUN");
}

void BonusStage::checkResult() { gotoResult(point >= CLEAR_POINT ? "CLEAR1" : "BAD1"); }
