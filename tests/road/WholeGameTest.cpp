/*
 * Plays the game at full length, once in order to a complete album and once at random. Both tests
 * then start it again and compare the player's progress, so that what counts is what was saved and
 * not what was in memory.
 */
#include "Main.h"
#include "Tables.h"
#include "drive/Monkey.h"
#include "lib/Pro.h"
#include "runtime/TextField.h"
#include "support/Tourist.h"

namespace {

using WholeGameTest = Tourist;

TEST_F(WholeGameTest, ANewPlayerClearsEveryRowAndFillsTheAlbum) {
  playEverything();
  EXPECT_TRUE(isShown("_endingMC"));
  kill();
  startAtSelect();
  for (int row = 1; row <= 37; ++row) EXPECT_EQ(main().pro->checkStageStat(row), Tables::STEP_CLEAR) << row;
  tap("_stickerBtn");
  untilScene(SceneClass::StickerScene);
  EXPECT_EQ(main().pro->getStickerGetMAX(), 122);
  EXPECT_EQ(dynamic_cast<runtime::TextField&>(*find("_perTxt")).text(), "122");
}

/// Random play from start-up and in every stage, with long absences and restarts. TAMRICK_HARD_USE_FRAMES and
/// TAMRICK_HARD_USE_SEED make a longer or another run.
TEST_F(WholeGameTest, HardUseLosesNoProgress) {
  const auto setting = [](const char* name, int usual) {
    return std::getenv(name) ? std::atoi(std::getenv(name)) : usual;
  };
  const int length = setting("TAMRICK_HARD_USE_FRAMES", 30'000);
  machine.setSeed(setting("TAMRICK_HARD_USE_SEED", 1));
  // Progress is the number of cleared rows together with that of stickers; a loss in either makes
  // the pairs differ.
  const auto progress = [&] {
    int cleared = 0;
    for (int row = 1; row <= main()._tables->getStageNum(); ++row) cleared += main().pro->isCleared(row);
    return std::pair(cleared, main().pro->getStickerGetMAX());
  };
  start();
  // Checked only between rounds, so the last round may run past the length.
  while (frameCount() < length) {
    drive::Monkey(*this).play(500);
    leaveFor(machine.random().next() * 30 * 60'000);
    drive::Monkey(*this).play(200);
    // Taken right before the restart, so even what the last random taps achieved must survive.
    const auto before = progress();
    const int row = 1 + machine.random().next() * 45;
    const std::string tag = main()._tables->getStageTag(row);
    // Half of the restarts, those to even rows, end the game first. A row without a tag leads to
    // the usual start instead of a stage.
    if (row % 2 == 0) kill();
    tag.empty() ? start() : startInStage(tag);
    ASSERT_EQ(progress(), before) << "at frame " << frameCount();
  }
}

}  // namespace
