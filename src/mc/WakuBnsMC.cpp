/*
 * Fills a bonus game's frame from its row's table entries. The base class runs first and settles
 * whether the row is in use; then the number clip gives way to a score panel and two pictures. The
 * score panel is hidden while the frame is selected and comes back when it is not.
 */
#include "mc/WakuBnsMC.h"

#include "Main.h"
#include "Tables.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Picture.h"
#include "lib/Pro.h"
#include "runtime/TextField.h"

static const runtime::ClipClass<WakuBnsMC> registered("WakuBnsMC");

void WakuBnsMC::changeStage(int row) {
  WakuBaseMC::changeStage(row);
  if (!getUseFlg()) return;
  _stageNoMC.hide();
  showScore(row);
  const int bonusNo = Tables::getDispBonusStageNo(row);
  showPicture(_haikeiMC.clip("_unselectedMC"), main.bitmapDataMaster->getBnsUnselectedBmp(bonusNo));
  showPicture(_haikeiMC.clip("_selectedMC"), main.bitmapDataMaster->getBnsSelectedBmp(bonusNo));
}

void WakuBnsMC::showScore(int row) {
  Tables& tables = *main._tables;
  const int best = main.pro->getScore(row);
  Clip& bestScore = _scoreMC.clip("_bestScoreMC");
  bestScore.text("_pointTotalText").setText(std::to_string(best));
  bestScore.gotoAndStop(tables.getStageTag(row));

  int trophyNo = 0;
  bool allWon = true;
  for (const int condition : {tables.getBonusCondi1(row), tables.getBonusCondi2(row), tables.getBonusCondi3(row)}) {
    // Reaching a condition exactly wins its trophy. With a best of 300 and conditions of 100, 300
    // and 500, the first two trophies go to frame 2 and hide their text, and allWon ends false.
    const bool won = best >= condition;
    Clip& trophy = _scoreMC.clip("_trophy" + std::to_string(++trophyNo) + "MC");
    trophy.gotoAndStop(won ? 2 : 1);
    trophy.text("_condiTxt").setText(std::to_string(condition) + tables.getBonusUnit(row) + "～");
    trophy.text("_condiTxt").setVisible(!won);
    allWon = allWon && won;
  }
  _scoreMC.clip("_fukifashiMC").gotoAndStop(allWon ? 2 : 1);
}

void WakuBnsMC::selectStage() {
  WakuBaseMC::selectStage();
  _scoreMC.hide();
}

void WakuBnsMC::notSelectStage() {
  WakuBaseMC::notSelectStage();
  _scoreMC.show();
}
