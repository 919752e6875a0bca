/*
 * Tests what the bonus games have in common, using whichever game suits: the explanation, the
 * sound cues, the timer, the menu, the top score and the continue. Two small structs derived from
 * BonusStage let the tests call its members directly, to add points or to send a frame label. The
 * fixture reads the timer off its digit clips and checks it second by second.
 */
#include <map>
#include <vector>

#include "Main.h"
#include "lib/MySound.h"
#include "lib/SoundMaster.h"
#include "mc/BonusSuperMC.h"
#include "stage/BonusStage.h"
#include "support/BonusTest.h"

namespace {

/// The top score takes 28 hours of play, so its test starts near it.
struct HeadStart : BonusStage {
  // Naming addPoint through the derived struct gives access to a protected member, yet the pointer
  // applies to any BonusStage, so no HeadStart is ever created. The cast to a reference throws
  // std::bad_cast if the running stage is no BonusStage.
  static void give(const STAGE_BASE& game, int points) {
    (dynamic_cast<BonusStage&>(const_cast<STAGE_BASE&>(game)).*&HeadStart::addPoint)(points);
  }
};

/// A frame label, as the game hears it.
struct Cue : BonusStage {
  // Reaches soundControler in the same way as HeadStart reaches addPoint.
  static void hear(const STAGE_BASE& game, const std::string& label) {
    (dynamic_cast<BonusStage&>(const_cast<STAGE_BASE&>(game)).*&Cue::soundControler)(label);
  }
};

class BonusStageTest : public BonusTest {
 protected:
  // The digit is the frame number modulo 10, so frame 10 reads as 0: tens on frame 3 and ones on
  // frame 10 make 30.
  int timer() {
    return part("_nokoriContMC._zyuMC").currentFrame() % 10 * 10 + part("_nokoriContMC._ichiMC").currentFrame() % 10;
  }
  void expectTimeUpAfter(int time) {
    for (int left = time; left > 0; --left) {
      EXPECT_EQ(timer(), left);
      // Stops one frame short of the full second to show that the play is still on, so the end is
      // pinned to the very last frame and not just to the last second.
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
  // The first game is left without a tap on the close button, and the second must still come up
  // without the explanation.
  kill();
  startInStage("WHICH");
  idle();
  EXPECT_EQ(find("BonusPop._closeBtn"), nullptr);
}

TEST_F(BonusStageTest, EachGameSoundsOnlyTheCuesOfItsOwn) {
  // The label is what the game hears and the effect is what should play; they can differ, as with
  // SE_SUNA_2, which plays SE_SUNA. Where sounds is false the cue belongs to other games and has
  // to stay silent.
  struct Heard {
    const char *label, *effect;
    bool sounds;
  };
  const std::map<std::string, std::vector<Heard>> cues{
      {"CANDY", {{"SE_UDE_MOVE", "SE_UDE_MOVE", true}, {"SE_PINPON", "SE_PINPON", false}}},
      {"WHICH", {{"SE_PINPON", "SE_PINPON", true}, {"SE_PON_BIRTH", "SE_PON_BIRTH", false}}},
      {"WARI",
       {{"SE_SUNA_2", "SE_SUNA", true}, {"SE_PON_BIRTH", "SE_PON_BIRTH", true}, {"SE_UDE_MOVE", "SE_UDE_MOVE", false}}},
      {"SUPER", {{"SE_KAIFUKU", "SE_KAIFUKU", true}, {"SE_UDE_MOVE", "SE_UDE_MOVE", false}}},
      {"HOSHI", {{"SE_PAKA", "SE_PAKA", true}, {"SE_GOOD_2", "SE_GOOD_2", false}}},
      {"BAREBARE", {{"SE_GOOD_2", "SE_GOOD_2", true}, {"SE_GOOD", "SE_GOOD", false}}},
  };
  for (const auto& [tag, heard] : cues) {
    startInStage(tag);
    for (const Heard& each : heard) {
      SoundMaster& sound = *main().soundMaster;
      // Silences everything first, or an effect still playing from an earlier cue would count as
      // this one's.
      sound.stopSEAll();
      Cue::hear(stage(), each.label);
      EXPECT_EQ(sound.sm.find(each.effect)->isPlay(), each.sounds) << tag << " " << each.label;
    }
    kill();
  }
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
  // The menu stays open for 200 frames in the countdown and, below, for 200 more once play has
  // begun; none of them may come off the 30 seconds.
  run("tap BonusPop._closeBtn; until _startContMC SE_COUNT_DOWN; tap _menuBtn; wait 200; tap MenuPop._closeBtn; idle");
  run("tap _menuBtn; wait 200");
  EXPECT_EQ(timer(), 30);
}

TEST_F(BonusStageTest, TheTopScoreEndsThePlayWhateverElseFallsInItsFrame) {
  constexpr int POINT_MAX = 99999;
  const auto expectEndAfterTwoSeconds = [&] {
    // Starts at 99997, so the two points still lacking have to come within the two seconds that
    // follow.
    HeadStart::give(stage(), POINT_MAX - 2);
    seconds(2);
    EXPECT_FALSE(stage().isIdle());
    finish();
    EXPECT_EQ(main().bonusPoint, POINT_MAX);
    EXPECT_EQ(summary(), "ending=CLEAR1 stickers=-");
  };
  // The first passer-by is due in that frame.
  startPlay("BAREBARE");
  expectEndAfterTwoSeconds();

  // And here a block.
  startInStage("SUPER");
  idle();
  auto& obstacle = stage().child<BonusSuperMC>("_obstacle1MC");
  // Place and state are set by hand so that the block is due in the frame of the last point.
  obstacle.setX(-10);
  obstacle.setStat(BonusSuperMC::BLOCK);
  expectEndAfterTwoSeconds();
}

TEST_F(BonusStageTest, OnePointShortFailsAndALeftOverContinueIsNotGiven) {
  startPlay("CANDY");
  // Stands for a continue left from an earlier play; the retry below must not hand it to the new
  // one.
  main().continueFlg = 1;
  run("tap _menuBtn; tap _retryBtn; tap _setumeiPopMC._closeBtn; idle");
  playUpTo(179, [](BonusPlayer& player) { player.tap("_cutLeftBtn", 60); });
  declineContinue();
  EXPECT_EQ(main().bonusPoint, 179);
  EXPECT_EQ(summary(), "ending=BAD1 stickers=-");
}

}  // namespace
