/*
 * Answers questions about stages, bonus games, hints and stickers from four text tables, which are
 * loaded together at the first lookup that needs them. Row 0 of a table is its header, so stage
 * rows count from 1. Lookups go through a bounds-checked cell reader that yields an empty string
 * outside the table. Stickers are numbered once, at loading, and each remembers the row of its
 * stage.
 */
#include "Tables.h"

#include <algorithm>

#include "Main.h"
#include "lib/Pro.h"
#include "system/SaveValue.h"
#include "system/TextManager.h"

namespace {

constexpr int TAG = 1;
// The values are column positions in the file. Names without a value follow on from the one
// before, from Tile at 3 to IsBonus at 11, so a name inserted between them shifts all later ones.
enum StageColumn {
  SaveNo = 0,
  Title = 2,
  Tile,
  FirstTile,
  IsMoveButton,
  IsUpDownButton,
  IsStartButton,
  IsClearBmp,
  ClearX,
  ClearY,
  IsBonus
};
enum BonusColumn { ClearPoint1 = 2, ClearPoint2, ClearPoint3, Unit };
enum HintColumn { Hint1 = 2, Hint3 = 4 };
enum StickerColumn { StickerTitle = 2, StickerHint, Rarity };

std::string cell(const TextManager::Rows& rows, int row, int column) {
  const bool inside = row >= 0 && row < std::ssize(rows) && column >= 0 && column < std::ssize(rows[row]);
  return inside ? rows[row][column] : "";
}

int toInt(const std::string& text) { return SaveValue(text).toInt(); }

// std::ssize is signed, so an empty table gives -1, which the lower bound turns into 0.
int countBelowHeader(const TextManager::Rows& rows) { return std::max<int>(0, std::ssize(rows) - 1); }

}  // namespace

Tables::Tables() : main(*Main::getInstance()) {}

void Tables::loadStageData() {
  if (loaded) return;
  // Set before the work, because numberStickers() calls getStageNum(), which comes back here and
  // would recurse without end. It also means that a load that found empty tables is not tried
  // again.
  loaded = true;
  stages = main.textManager->getRows("stageData.txt");
  bonuses = main.textManager->getRows("bonusData.txt");
  hints = main.textManager->getRows("hintData.txt");
  const Rows stickerLines = main.textManager->getRows("stickerData.txt");
  numberStickers(stickerLines);
  // Defaults drawn from half the tables would stay in the save for good.
  if (stages.empty() || bonuses.empty() || hints.empty() || stickerLines.empty()) return;
  main.pro->addToPlayData();
}

void Tables::numberStickers(const Rows& lines) {
  // Numbers follow the order of the stages, not of the sticker file: stickers of stage 1 come
  // before those of stage 2 wherever their lines stand. Reordering the stages therefore renumbers
  // stickers.
  for (int row = 1; row <= getStageNum(); ++row) {
    const std::string tag = getStageTag(row);
    if (tag == "none" || tag == "NONE") continue;
    for (int line = 1; line < std::ssize(lines); ++line) {
      if (cell(lines, line, TAG) != tag) continue;
      stickers.push_back(
          {row, cell(lines, line, StickerTitle), cell(lines, line, StickerHint), toInt(cell(lines, line, Rarity))});
    }
  }
}

std::string Tables::stageCell(int row, int column) {
  loadStageData();
  return cell(stages, row, column);
}

// The bonus column of a stage is both a flag and a row number: a 2 there reads row 2 of the bonus
// table. A stage that is not a bonus stage holds 0 and would read the header.
std::string Tables::bonusCell(int row, int column) { return cell(bonuses, getStageIsBonus(row), column); }

// A negative number or one above the maximum falls back to entry 0, which must therefore exist.
const Tables::Sticker& Tables::sticker(int n) { return stickers[n <= getStickerMax() ? std::max(0, n) : 0]; }

int Tables::getStageNum() {
  loadStageData();
  return countBelowHeader(stages);
}

int Tables::getBonusStageNum() {
  loadStageData();
  return countBelowHeader(bonuses);
}

int Tables::getSaveKanriNo(int row) { return toInt(stageCell(row, SaveNo)); }
std::string Tables::getStageTag(int row) { return stageCell(row, TAG); }
std::string Tables::getStageName(int row) { return stageCell(row, Title); }
int Tables::getStageTile(int row) { return toInt(stageCell(row, Tile)); }
int Tables::getStageTileStandard(int row) { return toInt(stageCell(row, FirstTile)); }
bool Tables::getStageIsMoveBtn(int row) { return toInt(stageCell(row, IsMoveButton)) > 0; }
int Tables::getStageIsUpDownBtn(int row) { return toInt(stageCell(row, IsUpDownButton)); }
int Tables::getStageIsStartBtn(int row) { return toInt(stageCell(row, IsStartButton)); }
int Tables::getIsClearBmp(int row) { return toInt(stageCell(row, IsClearBmp)); }
int Tables::getClearPosX(int row) { return toInt(stageCell(row, ClearX)); }
int Tables::getClearPosY(int row) { return toInt(stageCell(row, ClearY)); }
int Tables::getStageIsBonus(int row) { return toInt(stageCell(row, IsBonus)); }

int Tables::getBonusCondi1(int row) { return toInt(bonusCell(row, ClearPoint1)); }
int Tables::getBonusCondi2(int row) { return toInt(bonusCell(row, ClearPoint2)); }
int Tables::getBonusCondi3(int row) { return toInt(bonusCell(row, ClearPoint3)); }
std::string Tables::getBonusUnit(int row) { return bonusCell(row, Unit); }

int Tables::getHintNum(int row) {
  // The hint row is found by the stage's save number, whereas getHintContent() searches by tag.
  // The lookup also loads the tables before hints is used.
  const int line = getSaveKanriNo(row);
  if (line < 1 || line >= std::ssize(hints)) return 0;
  // Counts up to the first "none" in columns 2 to 4: two hints followed by "none" stop at column 4
  // and give 2.
  int column = Hint1;
  while (column <= Hint3 && cell(hints, line, column) != "none") ++column;
  return column - Hint1;
}

std::string Tables::getHintContent(int row, int n) {
  const std::string tag = getStageTag(row);
  for (int line = 1; line < std::ssize(hints); ++line) {
    // `n` counts from 1, so the first hint is read from column 2.
    if (cell(hints, line, TAG) == tag) return cell(hints, line, Hint1 + n - 1);
  }
  return "";
}

int Tables::getStickerNum(int row) {
  loadStageData();
  // Entry 0 is no real sticker, so row 0 is answered with 0 without counting.
  return row > 0 ? static_cast<int>(std::ranges::count(stickers, row, &Sticker::row)) : 0;
}

int Tables::getStickerMax() {
  loadStageData();
  // Leaves out entry 0, which makes the result the highest sticker number as well as the count.
  return static_cast<int>(stickers.size()) - 1;
}

int Tables::getStickerStageNo(int n) { return sticker(n).row; }
std::string Tables::getStickerName(int n) { return sticker(n).name; }
std::string Tables::getStickerHint(int n) { return sticker(n).hint; }
int Tables::getStickerRarity(int n) { return sticker(n).rarity; }
