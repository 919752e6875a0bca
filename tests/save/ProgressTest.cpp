/*
 * Checks the record of cleared rows, stickers, scores and hints by calling Pro and Tables on a
 * started game, without playing any scene. A finished play is imitated by selecting a row and
 * setting its end tag. saveAndRestart takes the result through the save file into a new game,
 * which shows what is really kept. The expected numbers belong to the shipped tables, so a change
 * to those changes the tests.
 */
#include <filesystem>
#include <fstream>

#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "support/GameTest.h"
#include "system/BaseSharedObject.h"

namespace {

namespace fs = std::filesystem;

class ProgressTest : public GameTest {
 protected:
  ProgressTest() { start(); }
  Pro& pro() { return *main().pro; }
  Tables& tables() { return *main()._tables; }
  SaveMap& data() { return main().so->data; }

  void play(int row, const std::string& endTag = "CLEAR1") {
    // The end tag applies to the selected row, so the selection comes first.
    pro().setStageSelectNo(row);
    pro().setEndFlg(endTag);
  }
  /// One digit for each of the first rows.
  std::string states(int rows = 13) {
    std::string digits;
    // The position of a digit is its row: in "4333301" row 1 is at 4, row 6 at 0 and row 7 at 1.
    for (int row = 1; row <= rows; ++row) digits += std::to_string(pro().checkStageStat(row));
    return digits;
  }
  void saveAndRestart() {
    pro()._loop();
    main().so->flush();
    kill();
    start();
  }
};

TEST_F(ProgressTest, TablesFollowThePlayOrder) {
  EXPECT_EQ(tables().getStageNum(), 37);
  // Real rows run from 1 to 37; 0 gives the heading and 38, past the end, an empty text.
  EXPECT_EQ(tables().getStageTag(0), "tag");
  EXPECT_EQ(tables().getStickerNum(0), 0);
  EXPECT_EQ(tables().getStageTag(38), "");
  EXPECT_EQ(tables().getStickerMax(), 122);
  EXPECT_EQ(tables().getStickerStageNo(4), 2);
  EXPECT_EQ(pro().getStickerTag(3), "STICKER_BMP_MUSIC_2");
  EXPECT_EQ(pro().getStickerTag(122), "STICKER_BMP_LONG_1");
  EXPECT_EQ(tables().getBonusCondi1(12), 100);
  EXPECT_EQ(tables().getBonusUnit(24), "秒");
  std::string hints, stickers;
  for (int row = 1; row <= 37; ++row) {
    hints += std::to_string(tables().getHintNum(row));
    stickers += std::to_string(tables().getStickerNum(row));
    EXPECT_NE(tables().getHintContent(row, tables().getHintNum(row)), "") << row;
  }
  EXPECT_EQ(hints, "2223313322313233313333313333313323313");
  EXPECT_EQ(stickers, "1333402542405446503346606444404445501");
  EXPECT_EQ(Pro::hoseiStickerNo(7), "No.007");
}

TEST_F(ProgressTest, FirstClearsUnlockTheRowsAndAtLastTheFinale) {
  EXPECT_EQ(states(), "3333300000000");
  // Neither a bad end nor CLEAR0 counts as a clear. The first CLEAR1 takes row 1 from 3 to 4 and
  // row 7 from 0 to 1, and repeating it opens nothing more.
  play(1, "BAD3");
  play(2, "CLEAR0");
  EXPECT_EQ(states(), "3333300000000");
  play(1);
  EXPECT_EQ(states(), "4333301000000");
  pro().resetFirstClearFlg();
  play(1);
  EXPECT_EQ(states(), "4333301000000");
  EXPECT_EQ(pro().getFirstClearFlg(), 0);

  play(5);
  pro().setNextStageSelectNo();
  EXPECT_EQ(pro().getStageSelectNo(), 7);
  for (int row : {2, 3, 4}) play(row);
  EXPECT_EQ(states(), "4444413111100");
  // Two of these four show: row 1 goes from 4 to 5 and row 8 from 1 to 2. Row 2 remains at 4, and
  // row 9 remains at 1, from where STEP_CLEAR is too far a jump.
  pro().changeStageStat(1, Tables::STEP_CLEAR);
  pro().changeStageStat(2, Tables::STEP_TAIKI);
  pro().changeStageStat(8, Tables::STEP_NEW);
  pro().changeStageStat(9, Tables::STEP_CLEAR);
  saveAndRestart();
  EXPECT_EQ(states(), "5444413211100");
  EXPECT_EQ(pro().getLastStageNo(), 4);

  // Row 37 stays locked with 35 rows cleared and opens with the 36th.
  for (int row = 6; row <= 35; ++row) play(row);
  EXPECT_EQ(pro().checkStageStat(37), Tables::STEP_MIKAIHO);
  play(36);
  EXPECT_EQ(pro().checkStageStat(37), Tables::STEP_KAIHO_TAIKI);
  pro().setNextStageSelectNo();
  pro().setNextStageSelectNo();
  EXPECT_EQ(pro().getStageSelectNo(), 37);
}

TEST_F(ProgressTest, StickersScoresAndHintsAreKeptUnderTheirSaveNumbers) {
  pro().setStageSelectNo(2);
  // Row 1 has one sticker and row 2 has three, so those of row 2 are numbers 2 to 4. Here 1 gives
  // 2 and 3 gives 4, the repeated 3 adds nothing, and 9 is beyond the row. They count as owned
  // only once an end is set, even a bad one.
  for (int j : {3, 1, 3, 9}) pro().setStickerStatGameScene(j);
  EXPECT_EQ(pro().RESULT_STICKER_ARR, (std::vector{2, 4}));
  EXPECT_EQ(pro().getStickerGetMAX(), 0);
  pro().setEndFlg("BAD1");
  pro().stickerArrReset();
  pro().setStickerStatGameScene(1);
  EXPECT_TRUE(pro().RESULT_STICKER_ARR.empty());

  // The lower second score must not replace the first.
  for (int score : {70, 40}) {
    main().bonusPoint = score;
    play(12, "BAD1");
  }
  EXPECT_EQ(main().bonusOldPoint, 70);
  pro().setHintKaihoFlg(4, 2);

  saveAndRestart();
  EXPECT_EQ(pro().getStickerGetMAX(), 2);
  EXPECT_EQ(pro().getStickerStat(3), Tables::STICKER_STEP_HINT_KAIHO);
  EXPECT_EQ(pro().getScore(12), 70);
  EXPECT_EQ(pro().getHintKaihoFlg(4, 1), 0);
  EXPECT_EQ(pro().getHintKaihoFlg(4, 2), 1);
  EXPECT_EQ(pro().getHintKaihoFlg(31, 1), 1);
  // The saved lists do not follow the play order: row 2 is entry 4 here, and row 12 is entry 5 of
  // the scores.
  EXPECT_EQ(data().get("stickerKaihoArr").at(4).at(3), "100");
  EXPECT_EQ(data().get("bonusScoreArr").at(5), "70");
}

TEST_F(ProgressTest, AsksForAReviewAtFiveClearsAndOnceMoreAtEight) {
  for (int row = 1; row <= 9; ++row) {
    play(row);
    EXPECT_EQ(pro().getReviewTiming(), row == 5 || row == 8) << row;
    // Putting the review off at 5 clears silences the question at 6 and 7, and doing so again at 8
    // silences it at 9.
    if (pro().getReviewTiming()) pro().setReviewFlg(Pro::REVIEW_LATER);
  }
}

TEST_F(ProgressTest, WhatIsLostOfASaveGetsItsDefaultAndTheRestStays) {
  // The cases damage one and the same save in turn, so those that lose stage states come last.
  // From the damaged list row 1 takes its 5, while -1, "x" and 99 give way to the defaults, and
  // row 7 is locked again.
  const struct {
    const char* key;
    SaveValue value;
    const char* expected;
  } cases[] = {
      {"ini", nullptr, "4333301"},
      {"iniStage", nullptr, "4333301"},
      {"initDataFlgArr", nullptr, "4333301"},
      {"hintKaihoArr", "junk", "4333301"},
      {"stickerKaihoArr", SaveValue::List{{1, 2}}, "4333301"},
      {"lastStageNo", 99, "4333301"},
      {"stageStatArr", SaveValue::List{{0, 5, -1, "x", 99}}, "5333300"},
      {"stageStatArr", nullptr, "3333300"},
  };
  play(1);
  pro()._loop();
  for (const auto& [key, value, expected] : cases) {
    data().set(key, value);
    saveAndRestart();
    EXPECT_EQ(states(7), expected) << key;
    EXPECT_EQ(pro().getLastStageNo(), 1) << key;
    EXPECT_EQ(pro().getStickerStat(122), Tables::STICKER_STEP_HINT_KAIHO) << key;
  }
}

TEST_F(ProgressTest, AMissingOrEmptyDataFileIsReportedAndLeavesThePlayDataAlone) {
  const fs::path shipped = machine.paths.data, broken = machine.paths.storage + "/data";
  fs::create_directory(broken);
  for (const auto& entry : fs::directory_iterator(shipped)) {
    // The other entries are only linked, but textfile is copied, because files are deleted inside
    // it and a link would lead to the shipped ones.
    if (entry.path().filename() != "textfile") fs::create_symlink(entry, broken / entry.path().filename());
  }
  machine.paths.data = broken;
  for (const std::string file : {"stageData.txt", "stickerData.txt"}) {
    // Brings back the file that the previous round removed, so just one is broken at a time.
    fs::copy(shipped / "textfile/", broken / "textfile", fs::copy_options::overwrite_existing);
    fs::remove(broken / "textfile" / file);
    if (file == "stickerData.txt") std::ofstream(broken / "textfile" / file) << "header\n\n1\tMUSIC\n";
    restart();
    seconds(3);
    EXPECT_TRUE(world().targetAt({320, 800})->isUnder(*find("errorPanel"))) << file;
    // Asking for the tables must not set up play data from a broken file either. With the shipped
    // files back, the game then starts from the usual defaults.
    tables().getStageNum();
    EXPECT_FALSE(data().has("iniStage")) << file;
  }
  machine.paths.data = shipped;
  restart();
  EXPECT_EQ(states(6), "333330");
}

}  // namespace
