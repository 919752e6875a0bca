/*
 * Tests a quiz in which one of four boxes is the right one, told by the frame its clip stands on.
 * That frame carries both the character and the variant, and the strategy and the fixture read it
 * through the same function. The tests cover the mix of questions, a wrong answer and an answer at
 * the very end.
 */
#include <set>

#include "stage/STAGE_BASE.h"
#include "support/BonusTest.h"

namespace {

constexpr int SLOTS = 4, VARIANTS = 4;

std::string box(int slot) { return "_hitArea" + std::to_string(slot) + "MC"; }

// Frames come in groups of four per character, and the first of a group is the real one: 1, 5, 9
// and so on. Returns 0 if no box shows such a frame.
int realSlot(const std::function<const runtime::Clip&(const std::string&)>& see) {
  for (int slot = 1; slot <= SLOTS; ++slot) {
    if (see(box(slot)).currentFrame() % VARIANTS == 1) return slot;
  }
  return 0;
}

const BonusPlays plays("WHICH", [](BonusPlayer& player) {
  // Holds back while the last answer is still on show.
  if (player.see("_waku1MC").visible()) return;
  player.choose(box(realSlot(std::bind_front(&BonusPlayer::see, &player))));
});

class WHICHTest : public BonusTest {
 protected:
  int real() { return realSlot(std::bind_front(&BonusTest::part, this)); }
  std::set<int> characters() {
    std::set<int> shown;
    // Frames 1 to 4 give character 0, frames 5 to 8 give 1. The set drops duplicates, so its size
    // is the number of different characters.
    for (int slot = 1; slot <= SLOTS; ++slot) shown.insert((part(box(slot)).currentFrame() - 1) / VARIANTS);
    return shown;
  }
};

TEST_F(WHICHTest, QuestionsNeverRepeatAndMixTheCharactersAfter19Seconds) {
  startPlay("WHICH");
  const long long levelUp = frameCount() + 19 * FRAMES_PER_SECOND;
  while (stage().isIdle()) {
    const int before = real();
    const std::set<int> cast = characters();
    tap(box(before));
    // The end of play also ends the wait, since no further question may come.
    waitFor("the next question", [&] { return !isShown("_waku1MC") || !stage().isIdle(); });
    if (!stage().isIdle()) break;
    EXPECT_NE(real(), before);
    EXPECT_EQ(characters().size(), frameCount() < levelUp ? 1 : SLOTS);
    EXPECT_TRUE(frameCount() >= levelUp || characters() != cast);
  }
  takeContinue();
  EXPECT_FALSE(isShown("_waku1MC"));
  EXPECT_EQ(characters().size(), SLOTS);
}

TEST_F(WHICHTest, AWrongAnswerCannotBeMendedWhileItIsShown) {
  startPlay("WHICH");
  // The next slot, wrapping round: 2 gives 3, and 4 gives 1.
  const int right = real(), wrong = right % SLOTS + 1;
  tap(box(wrong));
  EXPECT_TRUE(isShown("_waku" + std::to_string(wrong) + "MC._hazureWakuMC"));
  EXPECT_TRUE(isShown("_waku" + std::to_string(right) + "MC._seikaiIconMC"));
  tap(box(right));
  seconds(2);
  EXPECT_EQ(score(), 0);
}

TEST_F(WHICHTest, AnAnswerInTheLastFrameIsNotJudged) {
  startPlay("WHICH");
  frames(30 * FRAMES_PER_SECOND - 2);
  tap(box(real()));
  EXPECT_EQ(score(), 0);
  EXPECT_TRUE(isShown("_finishMC"));
}

}  // namespace
