#include "Main.h"
#include "stage/STAGE_BASE.h"
#include "support/BonusTest.h"

namespace {

class BonusStageTest : public BonusTest {
 protected:
  int timer() {
    return part("_nokoriContMC._zyuMC").currentFrame() % 10 * 10 + part("_nokoriContMC._ichiMC").currentFrame() % 10;
  }
  void expectTimeUpAfter(int time) {
    for (int left = time; left > 0; --left) {
      EXPECT_EQ(timer(), left);
      frames(FRAMES_PER_SECOND - 1);
      ASSERT_TRUE(stage().isIdle());
      frames(1);
    }
    EXPECT_EQ(timer(), 0);
    EXPECT_FALSE(stage().isIdle());
  }
};

TEST_F(BonusStageTest, OnlyTheFirstGameIsExplainedAndTheRulesCloseByThemselves) {
  startInStage("CANDY");
  waitFor("the explanation", [&] { return isShown("BonusPop._closeBtn"); });
  seconds(1);
  kill();
  startInStage("WHICH");
  idle();
  EXPECT_EQ(find("BonusPop._closeBtn"), nullptr);
}

TEST_F(BonusStageTest, TheTimerGives30SecondsAndThen10) {
  startPlay("CANDY");
  expectTimeUpAfter(30);
  takeContinue();
  EXPECT_FALSE(isShown("_finishMC"));
  expectTimeUpAfter(10);
}

TEST_F(BonusStageTest, TheMenuHoldsCountdownAndTimer) {
  startInStage("CANDY");
  run("tap BonusPop._closeBtn; until _startContMC SE_COUNT_DOWN; tap _menuBtn; wait 200; tap MenuPop._closeBtn; idle");
  run("tap _menuBtn; wait 200");
  EXPECT_EQ(timer(), 30);
}

TEST_F(BonusStageTest, OnePointShortFailsAndALeftOverContinueIsNotGiven) {
  startPlay("CANDY");
  main().continueFlg = 1;
  run("tap _menuBtn; tap _retryBtn; tap _setumeiPopMC._closeBtn; idle");
  playUpTo(179, [](BonusPlayer& player) { player.tap("_cutLeftBtn", 60); });
  declineContinue();
  EXPECT_EQ(main().bonusPoint, 179);
  EXPECT_EQ(summary(), "ending=BAD1 stickers=-");
}

}  // namespace
