/*
 * Plays the bonus game CANDY by tapping its two cut buttons in turn, then tests which taps count
 * as cuts and how the pictures follow the score.
 */
#include "Main.h"
#include "support/BonusTest.h"

namespace {

// The flag lives in the lambda and is flipped before use, so the first tap goes to the left
// button.
const BonusPlayer::Strategy drumming = [left = false](BonusPlayer& player) mutable {
  left = !left;
  player.tap(left ? "_cutLeftBtn" : "_cutRightBtn");
};

const BonusPlays plays("CANDY", drumming);

class CANDYTest : public BonusTest {
 protected:
  int newestFace() {
    return dynamic_cast<runtime::Clip&>(part("_candyFallMC").childAt(0)).clip("_candyFallMC").currentFrame();
  }
};

TEST_F(CANDYTest, EachButtonGuardsItsOwnTapsByTheirOwnTimes) {
  startPlay("CANDY");
  // Each button is tapped at 0, 99 and 100 on the clock. The tap at 99 is too soon after the first
  // and is dropped, the one at 100 counts, so two buttons make 4.
  for (const int pause : {0, 99, 1}) {
    elapse(pause);
    flick("_cutLeftBtn");
    flick("_cutRightBtn");
  }
  frames(1);
  EXPECT_EQ(score(), 4);
}

TEST_F(CANDYTest, CutsNothingUnderTheMenuOrOutsideThePlay) {
  startPlay("CANDY");
  run("tap _menuBtn; tap 168,936; wait 12; tap 472,936; tap MenuPop._closeBtn; wait 12; tap _cutLeftBtn");
  EXPECT_EQ(score(), 1);
  waitFor("the finish", [&] { return isShown("_finishMC"); });
  // Neither the tap after the finish nor the one during the new countdown may add to the score of
  // 1.
  run("tap _cutLeftBtn; tap ContinuePop._adBtn; tap videoReward; until _startContMC SE_COUNT_DOWN; tap _cutLeftBtn");
  EXPECT_EQ(score(), 1);
}

TEST_F(CANDYTest, FacesPileAndStickFollowTheCuts) {
  struct After {
    int cuts, face, pile, stick;
  };
  startPlay("CANDY");
  for (const auto [cuts, face, pile, stick] :
       {After{30, 1, 0, 30}, {31, 2, 0, 31}, {35, 2, 1, 35}, {135, 4, 3, 135}, {200, 6, 3, 200}, {201, 6, 4, 200}}) {
    // Taps 100 apart all pass the guard. The score only climbs here, so the cases must stay in
    // rising order.
    while (score() < cuts) {
      flick("_cutLeftBtn");
      elapse(100);
    }
    SCOPED_TRACE(cuts);
    EXPECT_EQ(newestFace(), face);
    // A pile of 0 stands for a stack that is not shown at all.
    EXPECT_EQ(isShown("_candyStackMC") ? part("_candyStackMC").currentFrame() : 0, pile);
    EXPECT_EQ(part("_candyLessMC").currentFrame(), stick);
  }
}

}  // namespace
