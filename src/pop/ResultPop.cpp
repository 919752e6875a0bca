/*
 * Runs the result screen from building to exit. _set() builds the clear or the bad layout from the
 * ending's tag and hides its parts; _open() starts the intro, and _loop() takes animStat from
 * Intro through Title and ButtonDelay to Live, where taps are acted on. The nested popups are
 * stepped before the screen's own tap is read. Retry, next and stage select leave the stage; the
 * other taps open a popup here or set openFlg for the owner.
 */
#include "pop/ResultPop.h"

#include <utility>

#include "Main.h"
#include "Tables.h"
#include "game/StageExit.h"
#include "game/StageMusic.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "mc/StageBad.h"
#include "mc/StageClear.h"
#include "pop/LineAtPop.h"
#include "pop/StickerPop.h"
#include "runtime/Bitmap.h"
#include "runtime/TextField.h"
#include "system/Ad/AdManager.h"
#include "system/MyClickManager.h"

namespace {

enum Code { RETRY = 1, STAGE_SELECT, NEXT, FRIEND = 10, SHARE, HINT, STICKER };

constexpr double PRIZE_TRAVEL = 356;
// Takes the place of the usual delay of main.fps frames when a prize slides in. At 30 fps the
// buttons then wait 45 frames instead of 30.
constexpr double PRIZE_DELAY_SECONDS = 1.5;
constexpr int NEXT_LOCKED_FRAME = 2, SPACE_BACKGROUND_FRAME = 2, TITLE_FIRST_FRAME = 2;

}  // namespace

ResultPop::ResultPop()
    : BasePop("ResultPop", Frames::Own), stickerPop(child<StickerPop>("_stickerPop")), BUTTON_DELAY_MAX(main.fps) {}

// Has to run before _open(), since the later steps work through the layout, illustration and title
// chosen here. The scores and stickers come after setUpClear() or setUpBad(), because they look
// for their parts in the layout those create.
void ResultPop::_set(const std::string& endTag) {
  stat = 1;
  gotoAndStop("ANIM_START");
  row = main.pro->getStageSelectNo();
  stageTag = main._tables->getStageTag(row);
  isBonus = main._tables->getStageIsBonus(row) > 0;
  isClear = endTag.starts_with("CLEAR");

  // The first digit in the tag picks the picture: "CLEAR1" gives 1, and a tag without a digit
  // gives 0. Only one digit is read.
  const std::size_t digit = endTag.find_first_of(Tables::numberExp);
  const int number = digit == std::string::npos ? 0 : endTag[digit] - '0';
  isClear ? setUpClear(number) : setUpBad(number);
  illustration->stopAll();
  addSilentButton(hiddenPart("_retryBtn"), RETRY);
  addSilentButton(hiddenPart("_stageBtn"), STAGE_SELECT);
  setUpScore();
  setUpStickers();
  if (!main.adManager->sinsaCheck()) layout->sinsaMode();
}

// Looks in the current layout, so layout must be set first. The part stays hidden until a later
// step shows it.
runtime::Clip& ResultPop::hiddenPart(std::string_view name) {
  runtime::Clip& part = layout->clip(name);
  part.hide();
  return part;
}

void ResultPop::setUpClear(int number) {
  layout = clip("_dialogMC").add<StageClear>();
  illustration = layout->shMC.add<runtime::Clip>("ClearMC_" + stageTag + "_" + std::to_string(number));
  titleMC = &hiddenPart("_titleMC");
  setUpTrophy();
  addButton(hiddenPart("_lineAtBtn"), FRIEND);
  addButton(hiddenPart("_shareBtn"), SHARE);
  runtime::Clip& nextBtn = hiddenPart("_nextBtn");
  if (nextIsLocked()) {
    nextBtn.gotoAndStop(NEXT_LOCKED_FRAME);
  } else {
    addSilentButton(nextBtn, NEXT);
  }
}

// With a STAGE_MAX of 20, row 20 is always locked, rows 18 and 19 are locked while the row after
// them has STEP_MIKAIHO, and rows up to 17 are never locked, whatever the state of the next one. A
// locked button gets no listener, so it cannot send NEXT.
bool ResultPop::nextIsLocked() const {
  Pro& pro = *main.pro;
  return row >= pro.STAGE_MAX || (row >= pro.STAGE_MAX - 2 && pro.checkStageStat(row + 1) == Tables::STEP_MIKAIHO);
}

void ResultPop::setUpBad(int number) {
  main.soundMaster->stopSEAll();
  layout = clip("_dialogMC").add<StageBad>();
  // An ending without a number uses the shared default picture, so it needs none named after the
  // stage.
  illustration = layout->shMC.add<runtime::Clip>(number == 0 ? "BadMC_DEFAULT"
                                                             : "BadMC_" + stageTag + "_" + std::to_string(number));
  // The title belongs to the illustration here, not to the layout as on the clear screen. It is
  // rewound and hidden by hand, and startTitle() shows it again.
  titleMC = &illustration->clip("_titleMC");
  titleMC->gotoAndStop(1);
  titleMC->hide();
  addButton(hiddenPart("_hintBtn"), HINT);
  if (stageTag == "JUMP" && number == 2) layout->clip("_haikeiMC").gotoAndStop(SPACE_BACKGROUND_FRAME);
}

void ResultPop::setUpScore() {
  runtime::Clip& panel = hiddenPart("_pointMC");
  if (!isBonus) return;
  panel.show();
  panel.gotoAndStop(stageTag);
  panel.text("_pointTotalText").setText(std::to_string(main.bonusPoint));
  // Equalling the old score does not count as a new record.
  panel.clip("_newRecordMC").setVisible(main.bonusOldPoint < main.bonusPoint);
}

void ResultPop::setUpTrophy() {
  runtime::Clip& cup = hiddenPart("_trophyMC");
  Tables& tables = *main._tables;
  const int score = main.bonusPoint;
  if (!isBonus || score < tables.getBonusCondi1(row)) return;
  // Each further condition met adds 1 to the frame. With conditions of 10, 20 and 30, a score of
  // 25 gives 1 + 1 + 0, frame 2. A score below the first has already returned, leaving trophy.clip
  // null, so startPrizes() skips the cup.
  cup.gotoAndStop(1 + (score >= tables.getBonusCondi2(row)) + (score >= tables.getBonusCondi3(row)));
  trophy.clip = &cup;
}

void ResultPop::setUpStickers() {
  runtime::Clip& frame = hiddenPart("_stickerWakuMC");
  // Moves the list out of Pro and leaves an empty one there, so the same stickers are not shown
  // again by the next result. With none won, stickerFrame.clip stays null and the frame stays
  // hidden.
  resultStickerArr = std::exchange(main.pro->RESULT_STICKER_ARR, {});
  if (resultStickerArr.empty()) return;

  const int first = resultStickerArr.front(), rarity = main._tables->getStickerRarity(first);
  stickerFrame.clip = &frame;
  stickerPop.setStickerArr(resultStickerArr);
  main.myClickManager->addEventListener(frame, storing(STICKER));
  frame.clip("_newMarkMC").gotoAndPlay("newmark");
  frame.clip("_stickerMC").add<runtime::Bitmap>(main.bitmapDataMaster->getStickerBmp(first))->centre();
  frame.clip("_wakuOpneMC").gotoAndStop(rarity);
  frame.clip("_hikariMC").setVisible(rarity > 1);
  frame.clip("_stickerNumMC").setVisible(resultStickerArr.size() > 1);
  frame.text("_stickerNumMC._numTxt").setText(std::to_string(resultStickerArr.size()));
}

void ResultPop::_open() {
  resultStartFlg = 1;
  show();
  gotoAndPlay("ANIM_START");
  main.adManager->closeFooter();
  StageMusic::playForResult(*main.soundMaster, stageTag, isClear);
}

void ResultPop::_loop() {
  if (stat == 0) return;
  stickerPop._loop();
  // The flag is cleared as it is read, so each request is passed on once. Sticker 7 becomes an
  // openFlg of 107.
  if (const int shared = std::exchange(stickerPop.openShareFlg, 0); shared > 0) openFlg = OPEN_STICKER_SHARE + shared;
  if (lineAtPop) lineAtPop->_loop();
  // Taken in every step, not just in Live, so that a tap made during the animation is dropped
  // instead of being acted on once the buttons appear.
  const int code = takeButton();
  trophy.move.play_loop();
  stickerFrame.move.play_loop();

  switch (animStat) {
    case Step::Intro:
      if (currentLabel() == "ANIM_END" || atLastFrame()) startTitle();
      break;
    case Step::Title:
      layout->soundLabelCheck();
      if (titleMC->atLastFrame()) startPrizes();
      break;
    case Step::ButtonDelay:
      layout->soundLabelCheck();
      if (++delayCnt < BUTTON_DELAY_MAX) break;
      animStat = Step::Live;
      layout->btnVisible();
      break;
    case Step::Live:
      act(code);
      break;
  }
}

void ResultPop::startTitle() {
  layout->startTitleLogoAnim(stageTag);
  if (!isClear) {
    titleMC->show();
    titleMC->gotoAndStop(TITLE_FIRST_FRAME);
  }
  illustration->playAll();
  animStat = Step::Title;
  // No popup has closed at this point; the same call puts the advertisement up together with the
  // title.
  closeCallBack();
}

// Starts each prize to the right of its resting place and lets its move bring it back: one placed
// at x 100 starts at 456. The place is read before setX(), or the prize would have no way back to
// it.
void ResultPop::startPrizes() {
  animStat = Step::ButtonDelay;
  for (Prize* prize : {&trophy, &stickerFrame}) {
    if (!prize->clip) continue;
    const runtime::Point place = prize->clip->position();
    prize->clip->setX(place.x + PRIZE_TRAVEL);
    prize->clip->show();
    prize->move.moveSet(*prize->clip, place.x, place.y);
    BUTTON_DELAY_MAX = static_cast<int>(main.fps * PRIZE_DELAY_SECONDS);
  }
}

void ResultPop::act(int code) {
  if (code == 0) return;
  if (code == RETRY || code == STAGE_SELECT || code == NEXT) {
    // Makes _loop() return at once from here on, so no second exit can follow.
    stat = 0;
    const StageExit exit = code == RETRY ? StageExit::Retry : code == NEXT ? StageExit::Next : StageExit::StageSelect;
    return leaveStage(main, exit, "result");
  }

  // The advertisement would lie over whatever opens now.
  main.adManager->closeRectan();
  if (code == SHARE) openFlg = OPEN_STAGE_SHARE;
  if (code == HINT) openFlg = OPEN_HINTS;
  if (code == FRIEND) {
    if (!lineAtPop) lineAtPop = add<LineAtPop>();
    lineAtPop->_open();
    lineAtPop->setCallBackFunction([this] { closeCallBack(); });
  }
  if (code == STICKER) {
    stickerPop._open(resultStickerArr.front());
    stickerPop.setCallBackFunction([this] { closeCallBack(); });
  }
}

void ResultPop::closeCallBack() { main.adManager->showRectan(find("_adDummy")); }

// The friend popup exists only after its first opening, and the layout only after _set(), hence
// the two checks. The base class goes last, when the parts have been taken down.
void ResultPop::_remove() {
  stickerPop._remove();
  if (lineAtPop) lineAtPop->_remove();
  main.myClickManager->removeEventListenerAll(*this);
  if (layout) layout->_remove();
  trophy.move._remove();
  stickerFrame.move._remove();
  BasePop::_remove();
}
