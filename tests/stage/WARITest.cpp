#include "mc/BonusSuikaMC.h"
#include "support/BonusTest.h"

namespace {

constexpr int PLACES = 8, CUT_X = 320, GAP = 68;

/// Null while the conveyor moves.
const BonusSuikaMC* standingAt(const runtime::Clip& machine, int x) {
  if (machine.isPlaying()) return nullptr;
  const auto& stage = dynamic_cast<const runtime::Clip&>(*machine.parent());
  for (int no = 1; no <= PLACES; ++no) {
    const auto& thing = stage.child<BonusSuikaMC>("_suika" + std::to_string(no) + "MC");
    if (thing.x() == x) return &thing;
  }
  return nullptr;
}

bool isMelon(const BonusSuikaMC* thing) { return thing && thing->getStat() == BonusSuikaMC::Kind::Suika; }

// Thirty melons are some sixty things, half a second each, so nobody clears by choosing one at a time. The row is in
// view: this player stops to choose for every pair, and never thinks while tapping.
const BonusPlayer::Strategy sorting = [taps = 0](BonusPlayer& player) mutable {
  const BonusSuikaMC* next = standingAt(player.see("_machineMC"), CUT_X);
  if (next) player.tap(isMelon(next) ? "_cutBtn" : "_stayBtn", taps++ % 2 == 0 ? player.thinkingMs() : 0);
};

const BonusPlays plays("WARI", sorting);

class WARITest : public BonusTest {
 protected:
  const BonusSuikaMC* atPlace(int place = 0) { return standingAt(part("_machineMC"), CUT_X - GAP * place); }
  void passUntil(bool melon) {
    while (isMelon(atPlace()) != melon) run("tap _stayBtn");
  }
};

TEST_F(WARITest, ABallCostsTimeAndPressesMeanwhileAreDropped) {
  startPlay("WARI");
  for (int round = 1; round <= 3; ++round) {
    passUntil(true);
    run("tap _cutBtn");
    EXPECT_TRUE(isShown("_friendEatMC"));
    passUntil(false);
    const BonusSuikaMC* following = atPlace(1);
    run("tap _cutBtn; tap _stayBtn; tap _cutBtn; until _shBallMC WARU_END; wait 2");
    EXPECT_EQ(atPlace(), following);
    EXPECT_EQ(score(), round);
    EXPECT_FALSE(isShown("_friendEatMC"));
  }
}

TEST_F(WARITest, TheMenuOnAJudgingFrameNeitherScoresNorMovesTheRowTwice) {
  startPlay("WARI");
  int melons = 0;
  // A melon's stroke and its move; a ball's burst, and the end of that strike.
  for (const auto& [melon, delay] : {std::pair{true, 0}, {true, 1}, {true, 2}, {false, 7}, {false, 23}}) {
    SCOPED_TRACE(delay);
    passUntil(melon);
    const BonusSuikaMC* following = atPlace(1);
    flick("_cutBtn");
    frames(delay);
    pauseAfterNextFrame();
    seconds(1);
    melons += melon;
    EXPECT_EQ(score(), melons);
    EXPECT_EQ(atPlace(), following);
  }
}

TEST_F(WARITest, RepeatsAddUpAcrossRunsUntilAChangeIsForced) {
  startPlay("WARI");
  std::optional<bool> last;
  int repeats = 0, forced = 0;
  for (int dealt = 0; dealt < 100; ++dealt) {
    const bool melon = isMelon(atPlace());
    if (repeats == 3) {
      EXPECT_NE(last, melon) << dealt;
      repeats = 0;
      ++forced;
    } else if (last == melon) {
      ++repeats;
    }
    last = melon;
    run("tap _stayBtn");
  }
  EXPECT_GT(forced, 5);
  EXPECT_EQ(score(), 0);
}

TEST_F(WARITest, AContinueEvensTheRowWhateverTimeUpCutShort) {
  constexpr int PLAY_FRAMES = 720;
  // The last press is dropped, or time runs out in its move, or before its ball bursts.
  for (const auto& [melon, framesLeft, points] : {std::tuple{true, 1, 0}, {true, 2, 1}, {false, 4, 0}}) {
    SCOPED_TRACE(framesLeft);
    framesLeft == 1 ? startPlay("WARI") : run("tap _retryBtn; idle");
    int played = 0;
    for (; isMelon(atPlace()) != melon; played += 4) {
      flick("_stayBtn");
      frames(4);
    }
    frames(PLAY_FRAMES - played - framesLeft);
    const BonusSuikaMC* following = atPlace(1);
    flick("_cutBtn");
    takeContinue();
    EXPECT_EQ(score(), points);
    EXPECT_EQ(atPlace(), following);
    for (int place = 0; place < PLACES; ++place) EXPECT_TRUE(atPlace(place)) << place;
    passUntil(false);
    run("tap _cutBtn; until _shBallMC HANTEI; finish");
  }
}

}  // namespace
