#pragma once

#include <string>
#include <vector>

class Main;

/// Lookups into the four data files, which are parsed at the first of them.
///
/// A `row` is a stage's place in the play order, from 1; row 0 is the header line (tag "tag", numbers 0). A save number
/// indexes the saved lists. A sticker number counts all stickers in play order, from 1. What is not in a table reads as
/// 0 or the empty text.
class Tables {
 public:
  static constexpr int STEP_MIKAIHO = 0;      ///< locked
  static constexpr int STEP_KAIHO_TAIKI = 1;  ///< unlock animation pending
  static constexpr int STEP_NEW = 2;
  static constexpr int STEP_TAIKI = 3;        ///< open
  static constexpr int STEP_CLEAR_TAIKI = 4;  ///< clear animation pending
  static constexpr int STEP_CLEAR = 5;

  static constexpr int STICKER_STEP_MIKAIHO = 0;     ///< not owned, hint locked
  static constexpr int STICKER_STEP_HINT_KAIHO = 1;  ///< not owned, hint open
  static constexpr int STICKER_STEP_KAIHO = 100;     ///< owned

  /// The characters among which to look for the number of an end tag such as "BAD3".
  static constexpr const char* numberExp = "0123456789";

  /// Reads nothing yet.
  Tables();

  /// Parses the files and has the play data take in their stages, if that is still to do.
  void loadStageData();

  int getStageNum();
  int getBonusStageNum();
  int MAXIMUM_STAGE_NUM() { return getStageNum(); }

  int getSaveKanriNo(int row);
  std::string getStageTag(int row);
  std::string getStageName(int row);
  int getStageTile(int row);
  /// The tile on which the stage starts.
  int getStageTileStandard(int row);
  bool getStageIsMoveBtn(int row);
  int getStageIsUpDownBtn(int row);
  /// The tile that has the start button, or 0.
  int getStageIsStartBtn(int row);
  int getIsClearBmp(int row);
  int getClearPosX(int row);
  int getClearPosY(int row);
  /// The row's record in the bonus table, or 0 for a puzzle. Not the number that the player sees.
  int getStageIsBonus(int row);

  /// The scores of the three trophies; the first also clears the game.
  int getBonusCondi1(int row);
  int getBonusCondi2(int row);
  int getBonusCondi3(int row);
  std::string getBonusUnit(int row);

  int getHintNum(int row);
  /// `n` counts from 1.
  std::string getHintContent(int row, int n);

  int getStickerNum(int row);
  int getStickerMax();
  /// The row of sticker number `n`.
  int getStickerStageNo(int n);
  std::string getStickerName(int n);
  std::string getStickerHint(int n);
  int getStickerRarity(int n);

  /// The episode number shown for a puzzle row.
  static int getDispStageNo(int row) { return row - row / BONUS_INTERVAL; }
  /// The number shown for a bonus row.
  static int getDispBonusStageNo(int row) { return row / BONUS_INTERVAL; }

 private:
  static constexpr int BONUS_INTERVAL = 6;
  using Rows = std::vector<std::vector<std::string>>;
  struct Sticker {
    int row = 0;
    std::string name;
    std::string hint;
    int rarity = 0;
  };

  void numberStickers(const Rows& lines);
  std::string stageCell(int row, int column);
  std::string bonusCell(int row, int column);
  const Sticker& sticker(int n);

  Main& main;
  bool loaded = false;
  Rows stages;
  Rows bonuses;
  Rows hints;
  std::vector<Sticker> stickers{1};
};
