/*
 * Holds progress in memory as one record per row and mirrors it into the save store.
 * createPlayData fills the plain flags without the tables; addToPlayData, once they are parsed,
 * repairs the stored lists and builds rows and STICKER_ARR from them. Lookups call tables() first,
 * so that the data is loaded before it is read. Changes to a state or score stay in memory with
 * soFlushFlg raised until _loop copies them, while setEndFlg turns a finished play into score,
 * clear, unlocks and stickers.
 */
#include "lib/Pro.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "Main.h"
#include "Tables.h"
#include "dromvel/utility/Str.h"
#include "lib/BitmapDataMaster.h"
#include "system/BaseSharedObject.h"
#include "system/Utils/SysUtil.h"

namespace {

constexpr int ROWS_OPEN_AT_FIRST = 5;
constexpr int ROWS_BEFORE_BONUS = 5;
constexpr int STICKER_STAGE_MAX = 10;
constexpr unsigned STICKER_NO_KETA_MAX = 3;
constexpr int CLEARS_FOR_FIRST_REVIEW = 5;
constexpr int CLEARS_FOR_LAST_REVIEW = 8;

// Keys of the lists in the store. STATES, HINTS, STICKERS and KNOWN are indexed by save number and
// SCORES by bonus number, so a row may move as long as its numbers go with it.
const std::string STATES = "stageStatArr";
const std::string HINTS = "hintKaihoArr";
const std::string STICKERS = "stickerKaihoArr";
const std::string SCORES = "bonusScoreArr";
const std::string KNOWN = "initDataFlgArr";

/// Puts the default where an entry is missing or is no number from 0 to `max`. What is sound always stays.
void ensure(SaveValue& entry, int max, int defaultValue) {
  const double number = entry.toNumber();
  // The range is tested in the negative so that NaN, which fails both comparisons, gets the
  // default too.
  if (entry.toText().empty() || !(number >= 0 && number <= max)) entry = defaultValue;
}

/// Nothing, or a whole number from 0 to `max`, as the game writes an entry.
bool isEntry(const SaveValue& entry, int max) {
  if (entry.isNull()) return true;
  if (!entry.isText() && !entry.isNumber()) return false;
  const double number = entry.toNumber();
  return entry.toText().empty() || (number >= 0 && number <= max && number == std::floor(number));
}

/// A list of entries 0 to `last` (or nothing), each of which passes.
bool isListOf(const SaveValue& value, int last, const std::function<bool(const SaveValue&)>& passes) {
  const SaveValue::List* list = value.list();
  return list && std::ssize(list->items) <= last + 1 && std::ranges::all_of(list->items, passes);
}

// Allows one step forward, or the jump from STEP_KAIHO_TAIKI to STEP_TAIKI when a row is picked.
// Asking for the state a row already has is refused, so repeating a call moves nothing.
bool mayMove(int from, int to) {
  const bool chosenEarly = from == Tables::STEP_KAIHO_TAIKI && to == Tables::STEP_TAIKI;
  return to <= Tables::STEP_CLEAR && (to == from + 1 || chosenEarly);
}

// Drops the first digit unless it is 0: "CLEAR1" and "CLEAR" count, while "CLEAR0" and "CLEAR12"
// do not, as the latter leaves "CLEAR2".
bool isClear(std::string endTag) {
  const auto digit = endTag.find_first_of(Tables::numberExp);
  if (digit != endTag.npos && endTag[digit] != '0') endTag.erase(digit, 1);
  return endTag == "CLEAR";
}

}  // namespace

Pro::Pro(Main& main) : main(main) {}

void Pro::createPlayData() {
  SaveMap& data = main.so->data;
  if (data.get("ini").toInt() == 0) {
    data.set("ini", 1);
    data.set("apudeMaeFlg", 1);
    // A save that has lost only "ini" keeps the rest.
    for (const char* key : {"soundFlg", "tutorial", "reviewFlg", "bonusFlg", "lastStageNo"}) {
      if (data.get(key).isNull()) data.set(key, 0);
    }
    for (const auto& key : {STATES, HINTS, STICKERS, SCORES, KNOWN}) {
      if (data.get(key).isNull()) data.set(key, SaveValue::List{});
    }
    main.so->flush();
  }
  isTutorial = data.get("tutorial").toInt();
  reviewFlg = data.get("reviewFlg").toInt();
  bonusFlg = data.get("bonusFlg").toInt();
  lastStageNo = data.get("lastStageNo").toInt();
}

void Pro::addToPlayData() {
  // A filled map marks the loading as done. A second pass would append each sticker to STICKER_ARR
  // again and double getStickerMAX().
  if (!rows.empty()) return;
  STAGE_MAX = tables().getStageNum();
  BONUS_MAX = tables().getBonusStageNum();
  giveDefaults();
  main.so->flush();
  loadProgress();
}

void Pro::giveDefaults() {
  SaveMap& data = main.so->data;
  const bool firstRun = data.get("iniStage").toInt() == 0;
  data.set("iniStage", 1);
  for (int row = 1; row <= STAGE_MAX; ++row) {
    const int saveNo = tables().getSaveKanriNo(row);
    const int bonusNo = tables().getStageIsBonus(row);
    // A stage that a later release adds gets no head start; one whose entries were lost gets it again.
    const bool headStart = firstRun || data.get(KNOWN).at(saveNo).toInt() > 0 || !data.get(STATES).isList();
    // Set after headStart is worked out; earlier, a stage new to this save would pass for a known
    // one and get the head start.
    data.edit(KNOWN).edit(saveNo) = 1;

    // On a first run rows 1 to 5 start at STEP_TAIKI and row 6 at STEP_MIKAIHO. ensure uses this
    // only where no valid state is stored, so progress is not reset.
    const bool open = headStart && row <= ROWS_OPEN_AT_FIRST;
    ensure(data.edit(STATES).edit(saveNo), Tables::STEP_CLEAR, open ? Tables::STEP_TAIKI : Tables::STEP_MIKAIHO);
    if (bonusNo > 0) ensure(data.edit(SCORES).edit(bonusNo), std::numeric_limits<int>::max(), 0);
    for (int k = 1; k <= HINT_MAX; ++k) {
      const bool playingTip = headStart && bonusNo > 0 && k == 1;
      ensure(data.edit(HINTS).edit(saveNo).edit(k), 1, playingTip ? 1 : 0);
    }
    for (int j = 1; j <= STICKER_STAGE_MAX; ++j) {
      ensure(data.edit(STICKERS).edit(saveNo).edit(j), Tables::STICKER_STEP_KAIHO, Tables::STICKER_STEP_HINT_KAIHO);
    }
  }
}

void Pro::loadProgress() {
  const SaveMap& data = main.so->data;
  for (int row = 1; row <= STAGE_MAX; ++row) {
    Progress& stage = rows[row];
    stage.saveNo = tables().getSaveKanriNo(row);
    stage.bonusNo = tables().getStageIsBonus(row);
    stage.state = data.get(STATES).at(stage.saveNo).toInt();
    if (stage.bonusNo > 0) stage.score = data.get(SCORES).at(stage.bonusNo).toInt();
    for (int k = 1; k <= HINT_MAX; ++k) stage.hints[k] = data.get(HINTS).at(stage.saveNo).at(k).toInt();
    // One extra element, because j counts from 1: three stickers need size 4, and element 0 stays
    // unused.
    stage.stickers.resize(tables().getStickerNum(row) + 1);
    for (int j = 1; j < std::ssize(stage.stickers); ++j) {
      stage.stickers[j] = data.get(STICKERS).at(stage.saveNo).at(j).toInt();
      // The order of insertion gives the global sticker numbers: if row 1 has 3 stickers and row 2
      // has 2, the first of row 2 is number 4.
      STICKER_ARR.push_back({row, j});
    }
  }
}

bool Pro::fitsPlayData(const std::string& key, const SaveValue& value) {
  int saveNoMax = 0, bonusNoMax = 0;
  for (int row = 1; row <= tables().getStageNum(); ++row) {
    saveNoMax = std::max(saveNoMax, tables().getSaveKanriNo(row));
    bonusNoMax = std::max(bonusNoMax, tables().getStageIsBonus(row));
  }
  const auto entries = [](int max) { return [max](const SaveValue& entry) { return isEntry(entry, max); }; };
  const auto lists = [&](int last, int max) {
    // Captures by value, as the returned check is used after this lambda's parameters are gone.
    return [=](const SaveValue& list) { return list.isNull() || isListOf(list, last, entries(max)); };
  };
  if (key == STATES) return isListOf(value, saveNoMax, entries(Tables::STEP_CLEAR));
  if (key == KNOWN) return isListOf(value, saveNoMax, entries(1));
  if (key == SCORES) return isListOf(value, bonusNoMax, entries(std::numeric_limits<int>::max()));
  if (key == HINTS) return isListOf(value, saveNoMax, lists(HINT_MAX, 1));
  if (key == STICKERS) return isListOf(value, saveNoMax, lists(STICKER_STAGE_MAX, Tables::STICKER_STEP_KAIHO));
  return true;
}

// Hints and stickers go into the store's keys as they change.
void Pro::_loop() {
  if (!soFlushFlg) return;
  SaveMap& data = main.so->data;
  for (const auto& [row, stage] : rows) {
    data.edit(STATES).edit(stage.saveNo) = stage.state;
    if (stage.bonusNo > 0) data.edit(SCORES).edit(stage.bonusNo) = stage.score;
  }
  main.so->flushSoon();
  soFlushFlg = false;
}

Tables& Pro::tables() {
  main._tables->loadStageData();
  return *main._tables;
}

Pro::Progress* Pro::progress(int row) {
  // Called for its effect: the tables have to be loaded, and rows filled from them, before the
  // lookup.
  tables();
  const auto found = rows.find(row);
  return found == rows.end() ? nullptr : &found->second;
}

Pro::Progress* Pro::progressOfSaveNo(int saveNo) {
  for (int row = 1; Progress* stage = progress(row); ++row) {
    if (stage->saveNo == saveNo) return stage;
  }
  return nullptr;
}

const Pro::StickerPlace* Pro::stickerPlace(int n) {
  return n >= 1 && n <= getStickerMAX() ? &STICKER_ARR[n - 1] : nullptr;
}

void Pro::setStageSelectNo(int row) {
  stageSelectNo = row;
  if (!progress(row)) return;
  lastStageNo = row;
  main.so->data.set("lastStageNo", row);
  // Raises soFlushFlg even when the state does not move, so the new lastStageNo is flushed as
  // well.
  changeStageStat(row, Tables::STEP_TAIKI);
}

void Pro::setNextStageSelectNo() {
  const int next = stageSelectNo + 1;
  const Progress* stage = progress(next);
  // With row 5 chosen and row 6 a locked bonus game, row 7 is chosen; an open row 6 would be
  // taken. If the next number is no row, the choice stays.
  if (stage) setStageSelectNo(stage->bonusNo > 0 && stage->state == Tables::STEP_MIKAIHO ? next + 1 : next);
}

int Pro::getLastStageNo() { return progress(lastStageNo) ? lastStageNo : 1; }

int Pro::checkStageStat(int row) {
  const Progress* stage = progress(row);
  return stage ? stage->state : Tables::STEP_MIKAIHO;
}

void Pro::changeStageStat(int row, int state) {
  if (Progress* stage = progress(row); stage && mayMove(stage->state, state)) stage->state = state;
  soFlushFlg = true;
}

bool Pro::isCleared(int row) { return checkStageStat(row) >= Tables::STEP_CLEAR_TAIKI; }

int Pro::countCleared(int firstRow, int lastRow) {
  int count = 0;
  for (int row = firstRow; row <= lastRow; ++row) count += isCleared(row);
  return count;
}

bool Pro::checkInterConditions(int limit) { return countCleared(1, STAGE_MAX) >= limit; }

void Pro::setEndFlg(const std::string& endTag) {
  const int row = stageSelectNo;
  // Runs before the tag is looked at, so a failed play can set a best score too.
  updateBonusScore();
  if (isClear(endTag)) {
    interClearFlg = 1;
    // Sent before the state changes, so the second argument tells whether the row had been cleared
    // in an earlier play.
    SysUtil::sendStageClearEvent(row, isCleared(row));
    // Only a first clear gets in: afterwards the state is past STEP_TAIKI, so replays unlock
    // nothing. The state must move before newStageKaiho, which counts this row among the cleared.
    if (checkStageStat(row) == Tables::STEP_TAIKI) {
      firstClearFlg = 1;
      changeStageStat(row, Tables::STEP_CLEAR_TAIKI);
      newStageKaiho(row);
    }
  }
  for (const int n : RESULT_STICKER_ARR) {
    // Stickers count whatever the end tag was. The list stays filled until stickerArrReset, and
    // this check keeps a second call from sending the event again.
    if (getStickerStat(n) == Tables::STICKER_STEP_KAIHO) continue;
    SysUtil::sendEvent("StickerGet", n);
    setStickerStat(n, Tables::STICKER_STEP_KAIHO);
  }
}

void Pro::updateBonusScore() {
  Progress* stage = progress(stageSelectNo);
  if (!stage || stage->bonusNo == 0) return;
  // Kept before the best is overwritten: from a best of 120, a play of 150 leaves 120 here and 150
  // as the score, and a play of 90 leaves both at 120.
  main.bonusOldPoint = stage->score;
  if (main.bonusPoint <= stage->score) return;
  stage->score = main.bonusPoint;
  soFlushFlg = true;
}

void Pro::newStageKaiho(int row) {
  // The final row is left out of the ordinary unlocks. It opens only after the clear of a bonus
  // row, and only when all rows before it are cleared.
  const int last = STAGE_MAX - 1;
  if (rows.at(row).bonusNo > 0) {
    if (countCleared(1, last) == last) changeStageStat(STAGE_MAX, Tables::STEP_KAIHO_TAIKI);
    return;
  }
  for (int i = 1; i <= last; ++i) {
    if (checkStageStat(i) != Tables::STEP_MIKAIHO) continue;
    if (rows.at(i).bonusNo == 0) return changeStageStat(i, Tables::STEP_KAIHO_TAIKI);
    // Bonus row 6 needs rows 1 to 5 cleared. It then opens along with the next locked ordinary
    // row, where the search ends; otherwise it is passed over and tested again at a later clear.
    if (countCleared(i - ROWS_BEFORE_BONUS, i - 1) == ROWS_BEFORE_BONUS) changeStageStat(i, Tables::STEP_KAIHO_TAIKI);
  }
}

int Pro::getScore(int row) {
  const Progress* stage = progress(row);
  return stage ? stage->score : 0;
}

int Pro::getStdY() const { return (Main::stageHeight - std::min(main.displayHeight, Main::displayHeightMax)) / 2; }

void Pro::setStickerStatGameScene(int j) {
  if (getStickerStatLocal(stageSelectNo, j) == Tables::STICKER_STEP_KAIHO) return;
  for (int n = 1; const StickerPlace* place = stickerPlace(n); ++n) {
    if (place->row != stageSelectNo || place->j != j) continue;
    // Keeps the list ascending and without duplicates: 5 goes between 3 and 8, and a second 8 is
    // dropped.
    const auto next = std::ranges::lower_bound(RESULT_STICKER_ARR, n);
    if (next == RESULT_STICKER_ARR.end() || *next != n) RESULT_STICKER_ARR.insert(next, n);
  }
  soFlushFlg = true;
}

void Pro::setStickerStat(int n, int state) {
  const StickerPlace* place = stickerPlace(n);
  if (!place) return;
  Progress& stage = rows.at(place->row);
  stage.stickers[place->j] = state;
  main.so->data.edit(STICKERS).edit(stage.saveNo).edit(place->j) = state;
  soFlushFlg = true;
}

int Pro::getStickerStat(int n) {
  const StickerPlace* place = stickerPlace(n);
  return place ? getStickerStatLocal(place->row, place->j) : Tables::STICKER_STEP_MIKAIHO;
}

int Pro::getStickerStatLocal(int row, int j) {
  const Progress* stage = progress(row);
  return stage && j >= 1 && j < std::ssize(stage->stickers) ? stage->stickers[j] : Tables::STICKER_STEP_MIKAIHO;
}

void Pro::setStickerHintKaiho(int n) { setStickerStat(n, Tables::STICKER_STEP_HINT_KAIHO); }

std::string Pro::getStickerTag(int n) {
  const StickerPlace* place = stickerPlace(n);
  return place ? BitmapDataMaster::stickerTag + tables().getStageTag(place->row) + "_" + std::to_string(place->j) : "";
}

int Pro::getStickerMAX() {
  tables();
  return static_cast<int>(STICKER_ARR.size());
}

int Pro::getStickerGetMAX() {
  int owned = 0;
  for (int n = 1; n <= getStickerMAX(); ++n) owned += getStickerStat(n) == Tables::STICKER_STEP_KAIHO;
  return owned;
}

std::string Pro::hoseiStickerNo(int n) { return "No." + dromvel::Str::zeroPadding(n, STICKER_NO_KETA_MAX); }

int Pro::getHintKaihoFlg(int saveNo, int k) {
  const Progress* stage = progressOfSaveNo(saveNo);
  return stage && k >= 1 && k <= HINT_MAX ? stage->hints[k] : 0;
}

void Pro::setHintKaihoFlg(int saveNo, int k) {
  Progress* stage = progressOfSaveNo(saveNo);
  if (!stage || k < 1 || k > HINT_MAX) return;
  stage->hints[k] = 1;
  main.so->data.edit(HINTS).edit(saveNo).edit(k) = 1;
  main.so->flush();
}

void Pro::tutorialEnd() {
  if (!getTutorialFlg()) return;
  isTutorial = 1;
  main.so->data.set("tutorial", isTutorial);
  setEndFlg("CLEAR");
  soFlushFlg = true;
}

void Pro::firstEndBonusFlg() {
  bonusFlg = 1;
  main.so->data.set("bonusFlg", bonusFlg);
  soFlushFlg = true;
}

bool Pro::getReviewTiming() {
  // An unanswered question is due at 5 clears, a postponed one at 8, and REVIEW_NEVER matches
  // neither case.
  return (reviewFlg == 0 && checkInterConditions(CLEARS_FOR_FIRST_REVIEW)) ||
         (reviewFlg == REVIEW_LATER && checkInterConditions(CLEARS_FOR_LAST_REVIEW));
}

void Pro::setReviewFlg(int answer) {
  // REVIEW_LATER given at 5 clears is stored as it is. The same answer again, or any answer from 8
  // clears on, becomes REVIEW_NEVER, and getReviewTiming stays false from then on.
  reviewFlg = answer == reviewFlg || checkInterConditions(CLEARS_FOR_LAST_REVIEW) ? REVIEW_NEVER : answer;
  main.so->data.set("reviewFlg", reviewFlg);
  soFlushFlg = true;
}
