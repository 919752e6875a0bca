#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

class Main;
class SaveValue;
class Tables;

/// The player's progress and the rules that unlock stages. Rows, save numbers, sticker numbers and the states are those
/// of Tables; `j` is a sticker's local number within its stage, from 1.
class Pro {
 public:
  static constexpr int REVIEW_LATER = 1;
  static constexpr int REVIEW_NEVER = 100;

  explicit Pro(Main& main);

  /// Writes the defaults at the first run, and reads the flags that need no tables.
  void createPlayData();
  /// For Tables, once its files are parsed: gives stages that the save has not seen their defaults, and loads the rest.
  void addToPlayData();
  /// Writes what has changed. Scenes call it at the end of each frame.
  void _loop();
  /// Whether the value could be what the play data keeps under the key: lists no longer than the tables have stages,
  /// bonus games, hints and stickers, of entries in the states that the game uses. Any other key fits.
  bool fitsPlayData(const std::string& key, const SaveValue& value);

  int getStageSelectNo() const { return stageSelectNo; }
  /// Chooses the row to play, which takes its "new" mark off.
  void setStageSelectNo(int row);
  /// Chooses the next row, passing over a locked bonus game.
  void setNextStageSelectNo();
  int getLastStageNo();
  int checkStageStat(int row);
  /// States only move forward, along the steps that the game knows; any other request changes nothing.
  void changeStageStat(int row, int state);
  bool isCleared(int row);
  /// Whether at least so many rows are cleared.
  bool checkInterConditions(int limit = 3);
  /// Ends the play of the chosen row with "CLEAR1", "BAD2" or the like: best score, clear, unlocks and stickers.
  void setEndFlg(const std::string& endTag);
  /// The best score of a bonus row.
  int getScore(int row);
  static int getPageMax() { return SELECT_PAGE_MAX; }
  /// The top edge of the visible design area.
  int getStdY() const;

  /// Awards a sticker of the chosen row; it is owned once the play ends.
  void setStickerStatGameScene(int j);
  void stickerArrReset() { RESULT_STICKER_ARR.clear(); }
  int getStickerStat(int n);
  int getStickerStatLocal(int row, int j);
  void setStickerHintKaiho(int n);
  /// The name of the sticker's picture, such as "STICKER_BMP_MUSIC_2".
  std::string getStickerTag(int n);
  int getStickerMAX();
  /// How many stickers are owned.
  int getStickerGetMAX();
  /// "No.007".
  static std::string hoseiStickerNo(int n);

  /// 1 if hint `k` (from 1) is open. These two take a save number, not a row.
  int getHintKaihoFlg(int saveNo, int k);
  void setHintKaihoFlg(int saveNo, int k);

  /// True until the tutorial has been completed.
  bool getTutorialFlg() const { return isTutorial == 0; }
  void tutorialEnd();
  /// 1 once the bonus games have been explained.
  int getFirstBonusFlg() const { return bonusFlg; }
  void firstEndBonusFlg();
  /// Whether it is time to ask for a store review.
  bool getReviewTiming();
  /// REVIEW_LATER or REVIEW_NEVER.
  void setReviewFlg(int answer);

  // How one play leads to the next. Not saved.
  int getRetryFlg() const { return isRetryFlg; }
  void setRetryFlg(int flag) { isRetryFlg = flag; }
  int getNextFlg() const { return isNextFlg; }
  void setNextFlg(int flag) { isNextFlg = flag; }
  /// "menu", "result", "stage" or empty.
  const std::string& getSceneChangeTimingFlg() const { return isSceneChangeTimingFlg; }
  void setSceneChangeTimingFlg(const std::string& timing) { isSceneChangeTimingFlg = timing; }

  // For the interstitial rule. Not saved.
  int getInterClearFlg() const { return interClearFlg; }
  void resetInterClearFlg() { interClearFlg = 0; }
  int getFirstClearFlg() const { return firstClearFlg; }
  void resetFirstClearFlg() { firstClearFlg = 0; }
  int getInterBonusContinueFlg() const { return interBonusContinueFlg; }
  void setInterBonusContinueFlg() { interBonusContinueFlg = 1; }
  void resetInterBonusContinueFlg() { interBonusContinueFlg = 0; }

  int stageSelectNo = 0;
  /// The numbers of rows and of bonus records, once the tables are parsed; until then their upper limits.
  int STAGE_MAX = 50;
  int BONUS_MAX = 10;
  /// The sticker numbers newly awarded in this play, ascending.
  std::vector<int> RESULT_STICKER_ARR;

 private:
  static constexpr int SELECT_PAGE_MAX = 13;
  static constexpr int HINT_MAX = 3;

  /// What is saved of one row. Hints and stickers count from 1.
  struct Progress {
    int saveNo = 0;
    int bonusNo = 0;
    int state = 0;
    int score = 0;
    std::array<int, HINT_MAX + 1> hints{};
    std::vector<int> stickers;
  };
  struct StickerPlace {
    int row = 0;
    int j = 0;
  };

  Tables& tables();
  /// Null for what is no row, save number or sticker number.
  Progress* progress(int row);
  Progress* progressOfSaveNo(int saveNo);
  const StickerPlace* stickerPlace(int n);
  void giveDefaults();
  void loadProgress();
  int countCleared(int firstRow, int lastRow);
  void updateBonusScore();
  void newStageKaiho(int row);
  void setStickerStat(int n, int state);

  Main& main;
  std::map<int, Progress> rows;
  std::vector<StickerPlace> STICKER_ARR;
  int lastStageNo = 0;
  int isTutorial = 0;
  int reviewFlg = 0;
  int bonusFlg = 0;
  bool soFlushFlg = false;
  int isRetryFlg = 0;
  int isNextFlg = 0;
  std::string isSceneChangeTimingFlg;
  int interClearFlg = 0;
  int firstClearFlg = 0;
  int interBonusContinueFlg = 0;
};
