/*
 * Plays the bonus game HOSHI with a strategy that reaches for the playing star, then tests the
 * waves, the scoring and the shock of a burr. The fixture asks the stage's slots what they hold,
 * so the tests choose their targets by content although the places change from wave to wave.
 */
#include <set>

#include "mc/BonusStarMC.h"
#include "stage/STAGE_BASE.h"
#include "support/BonusTest.h"

namespace {

using Held = BonusStarMC::Kind;
constexpr int SLOTS = 11, WAVE_FRAMES = 30, SHOCK_FRAMES = 36;

std::string slotName(int n) { return "_star" + std::to_string(n) + "MC"; }

// The slot chosen last is remembered and skipped, so a star that is still playing after the catch
// is not reached for again. This loses nothing, since the next star comes in another place.
const BonusPlays plays("HOSHI", [last = 0](BonusPlayer& player) mutable {
  for (int n = 1; n <= SLOTS; ++n) {
    for (const char* star : {"._starShineMC", "._starRainbowMC"}) {
      if (n != last && player.see(slotName(n) + star).isPlaying()) return player.choose(slotName(last = n));
    }
  }
});

class HOSHITest : public BonusTest {
 protected:
  // Lists the slots in rising order, empty if none holds that kind; at(0) in the tests then
  // throws.
  std::vector<int> holding(Held kind) {
    std::vector<int> slots;
    for (int n = 1; n <= SLOTS; ++n) {
      if (stage().child<BonusStarMC>(slotName(n)).getStat() == kind) slots.push_back(n);
    }
    return slots;
  }
  void grab(int n) { run("tap " + slotName(n)); }
  std::string hand(int n) { return "_shHand" + std::to_string(n) + "MC"; }
};

TEST_F(HOSHITest, EveryWaveHasOneStarInANewPlaceAndEveryTenthIsARainbow) {
  startPlay("HOSHI");
  std::set<size_t> burrCounts;
  for (int wave = 1, last = 0; wave <= 24; ++wave) {
    // Waves 10 and 20 are looked up as rainbows and the others as plain stars.
    const std::vector<int> stars = holding(wave % 10 == 0 ? Held::Rainbow : Held::Star), burrs = holding(Held::Burr);
    ASSERT_EQ(stars.size(), 1u) << wave;
    // With two burrs and one star, 8 of the 11 slots are left empty.
    EXPECT_EQ(holding(Held::Empty).size(), SLOTS - 1 - burrs.size());
    EXPECT_NE(stars[0], last);
    EXPECT_EQ(std::ranges::count(burrs, last), 0);
    burrCounts.insert(burrs.size());
    last = stars[0];
    frames(WAVE_FRAMES);
  }
  // All three counts have to turn up within the 24 waves, and no other.
  EXPECT_EQ(burrCounts, (std::set<size_t>{0, 1, 2}));
}

TEST_F(HOSHITest, AStarScoresForEachReachAndABurrCosts20AndStuns) {
  startPlay("HOSHI");
  grab(holding(Held::Empty).at(0));
  EXPECT_EQ(score(), 0);
  waitFor("a rainbow", [&] { return !holding(Held::Rainbow).empty(); });
  const int rainbow = holding(Held::Rainbow)[0];
  grab(rainbow);
  frames(12);
  grab(rainbow);
  EXPECT_EQ(score(), 30);
  // The first burr takes 30 down to 10; the second would take 20 more but stops at 0.
  for (const int left : {10, 0}) {
    waitFor("a new burr", [&] {
      const std::vector<int> burrs = holding(Held::Burr);
      // Waits for a burr that has only just appeared, so the frames counted below start near the
      // beginning of its wave.
      return !burrs.empty() && part(slotName(burrs[0]) + "._kuriMC").currentLabel() == "KURI_RAPID_START";
    });
    grab(holding(Held::Burr)[0]);
    // The star is grabbed during the stun and must not score.
    grab(holding(Held::Star).at(0));
    EXPECT_EQ(score(), left);
    frames(WAVE_FRAMES - 8);
    EXPECT_EQ(holding(Held::Empty).size(), SLOTS) << "the wave runs out during the shock";
  }
}

TEST_F(HOSHITest, AShockThatTimeCutShortEndsWithTheContinue) {
  startPlay("HOSHI");
  // Leaves 36 - 8 = 28 frames on the clock, fewer than the shock lasts, so the time runs out in
  // the middle of it.
  frames(30 * FRAMES_PER_SECOND - SHOCK_FRAMES + 8);
  const int burr = holding(Held::Burr).at(0);
  grab(burr);
  waitFor("the finish", [&] { return isShown("_finishMC"); });
  ASSERT_TRUE(isShown(hand(burr) + "._shockHandMC"));
  takeContinue();
  EXPECT_FALSE(isShown(hand(burr) + "._shockHandMC"));
  EXPECT_EQ(part(hand(burr)).currentFrame(), 1);
  EXPECT_TRUE(part("_shFaceMC").currentLabel().ends_with("_NORMAL"));
}

TEST_F(HOSHITest, TheMenuNeitherRepeatsNorLosesACatch) {
  // Pauses after the first to the fifth frame following the tap, to cover each moment of the
  // reach. One star is worth 5: a lost catch would show 0, a repeated one 10.
  for (int delay = 0; delay < 5; ++delay) {
    SCOPED_TRACE(delay);
    delay == 0 ? startPlay("HOSHI") : run("tap _menuBtn; tap _retryBtn; tap _setumeiPopMC._closeBtn; idle");
    flick(slotName(holding(Held::Star).at(0)));
    frames(delay);
    pauseAfterNextFrame();
    frames(WAVE_FRAMES);
    EXPECT_EQ(score(), 5);
  }
}

}  // namespace
