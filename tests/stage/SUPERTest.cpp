/*
 * Tests a running game in which two obstacle clips come in turn towards a hero at a fixed x. Both
 * the automatic player and the fixture ask nearer which obstacle counts, so they agree on the one
 * that is due. The strategy serves the shared bonus tests and the test of speeds, while the other
 * tests force a pattern through meet and then look at lives, score or the drawn hero. Lives and
 * speed carry over within a test, so the order of its steps matters.
 */
#include <set>

#include "mc/BonusSuperMC.h"
#include "support/BonusTest.h"
#include "support/Pictures.h"

namespace {

// The frame covers 34 units at each side; nothing of the hero may reach under it.
constexpr double FRAME_LEFT = 36, FRAME_RIGHT = 604;
// Obstacles approach with growing x and count as arrived at HERO_X. The player aims its tap
// LEAD_FRAMES before that.
constexpr int HERO_X = 464, IN_VIEW_X = 68, FRAME_MS = 41, LEAD_FRAMES = 5;

// Picks the obstacle with the largest x still short of the hero. With 300 and 500 the first is
// chosen, since 500 has passed; with 300 and 400 the second is. If both have passed, the second is
// returned.
const BonusSuperMC& nearer(const runtime::Clip& one, const runtime::Clip& other) {
  const bool first = one.x() < HERO_X && (other.x() >= HERO_X || one.x() > other.x());
  return dynamic_cast<const BonusSuperMC&>(first ? one : other);
}

// Begins to choose when an obstacle is wholly in view and the one before it has passed.
const BonusPlayer::Strategy dodging = [lastX = 0.0, watchedMs = 0](BonusPlayer& player) mutable {
  // Reads the speed as the change of x since the last call. When the choice switches to the
  // obstacle further back, the difference turns negative, which restarts the watching time and
  // skips this call.
  const BonusSuperMC& next = nearer(player.see("_obstacle1MC"), player.see("_obstacle2MC"));
  const double speed = next.x() - std::exchange(lastX, next.x());
  // Updated before the early returns below, so the time spent watching an obstacle that is still
  // too far away counts towards the thinking time.
  watchedMs = speed < 0 || next.x() < IN_VIEW_X ? 0 : watchedMs + FRAME_MS;
  if (speed <= 0 || speed > 20 || !(next.hasBlock() || next.hasPoison())) return;
  const double framesAway = (HERO_X - next.x()) / speed;
  // Taps just in the window of more than 5 and at most 10 frames ahead.
  if (framesAway <= LEAD_FRAMES || framesAway > 2 * LEAD_FRAMES) return;
  // At speed 10 and x 384 the obstacle is 8 frames away, so the tap is due in 3 frames, or 123 ms.
  // A human who has watched for 500 ms needs 100 more, so 123 stands; after 400 ms the remaining
  // 200 would win and the tap would come late.
  const int dueMs = static_cast<int>((framesAway - LEAD_FRAMES) * FRAME_MS);
  player.tap(next.hasBlock() ? "_downBtn" : "_jumpBtn", std::max(dueMs, player.thinkingMs() - watchedMs));
};

const BonusPlays plays("SUPER", dodging);

class SUPERTest : public BonusTest {
 protected:
  // The cast is legal because part hands out clips that are not const; nearer merely adds the
  // const.
  BonusSuperMC& next() { return const_cast<BonusSuperMC&>(nearer(part("_obstacle1MC"), part("_obstacle2MC"))); }
  int lives() { return isShown("_life1MC") + isShown("_life2MC") + isShown("_life3MC"); }
  // Costs one frame of play. The obstacle is held by reference, so both readings come from the
  // same clip even if next would change its choice.
  double speed() {
    const BonusSuperMC& obstacle = next();
    const double before = obstacle.x();
    frames(1);
    return obstacle.x() - before;
  }
  /// Where that clip of the hero shows on screen: what changes when the stage is drawn without it.
  runtime::Rect drawn(const std::string& path) {
    runtime::Clip& hero = part(path);
    const runtime::Pixels with = picture();
    hero.hide();
    const runtime::Pixels without = picture();
    hero.show();
    return changedArea(with, without);
  }
  /// Fails where the hero, drawn by that clip over the next frames, reaches under the frame's sides.
  void expectInsideTheFrame(const std::string& path, int count) {
    // Looks first and then lets a frame pass, so the picture at the call is judged too, and count
    // frames have gone by at the end.
    for (int frame = 1; frame <= count; ++frame, frames(1)) {
      const runtime::Rect area = drawn(path);
      EXPECT_TRUE(area.x > FRAME_LEFT && area.right() < FRAME_RIGHT)
          << path << " frame " << frame << ": " << area.x << " to " << area.right();
    }
  }
  /// Lets the next obstacle arrive with that pattern, after those steps.
  void meet(BonusSuperMC::Pattern pattern, const std::string& steps) {
    // Holds on to this obstacle, because next would switch to the other one as soon as this one
    // reaches the hero.
    BonusSuperMC& obstacle = next();
    obstacle.setStat(pattern);
    // At speed 10 this leaves about seven frames for the steps before the obstacle arrives.
    waitFor("its approach", [&] { return obstacle.x() >= HERO_X - 70; });
    run(steps);
    waitFor("its arrival", [&] { return obstacle.x() >= HERO_X; });
  }
};

TEST_F(SUPERTest, JudgesEachPatternByThePose) {
  using enum BonusSuperMC::Pattern;
  const std::string jump = "tap _jumpBtn", duck = "tap _downBtn", keepOn = "wait 1";
  // Each row ends with the lives left, carried over from the row before. The first LIFE shows that
  // three is the limit; the later ones win back a lost life, so that the list can go on without a
  // third miss ending the play.
  const std::tuple<BonusSuperMC::Pattern, std::string, int> passes[]{{LIFE, jump, 3},
                                                                     {BLOCK, duck, 3},
                                                                     {DOKU, jump, 3},
                                                                     {KINOKO, keepOn, 3},
                                                                     {BLOCK, jump, 2},
                                                                     {LIFE, keepOn, 2},
                                                                     {DOKU, duck, 1},
                                                                     {LIFE, jump, 2},
                                                                     {BLOCK_AND_KINOKO, keepOn, 1},
                                                                     {LIFE, jump, 2},
                                                                     {DOKU_TWIN, duck + ";" + jump, 1}};
  startPlay("SUPER");
  for (const auto& [pattern, steps, left] : passes) {
    meet(pattern, steps);
    EXPECT_EQ(lives(), left) << pattern << " after " << steps;
  }
}

TEST_F(SUPERTest, SecondsCountThroughAShockButNotAfterTheLastMiss) {
  startPlay("SUPER");
  meet(BonusSuperMC::BLOCK, "wait 1");
  const int atShock = score();
  // Measuring the speed also lets one frame of the shock pass.
  EXPECT_EQ(speed(), 0);
  run("tap _jumpBtn");
  EXPECT_FALSE(isShown("_shJumpLifeMC"));
  waitFor("the recovery", [&] { return isShown("_shWalkMC"); });
  EXPECT_EQ(score(), atShock + 1);
  // Together with the miss above, these two use up all three lives, which brings the offer that
  // takeContinue waits for.
  meet(BonusSuperMC::BLOCK, "wait 1");
  meet(BonusSuperMC::BLOCK, "wait 1");
  const int atEnd = score();
  takeContinue();
  EXPECT_EQ(score(), atEnd);
  EXPECT_EQ(lives(), 3);
  EXPECT_FALSE(isShown("_shGameOver1MC"));
}

TEST_F(SUPERTest, TheMenuOnAJudgingFrameCostsOneLifeOnly) {
  startPlay("SUPER");
  for (const int left : {2, 1}) {
    BonusSuperMC& obstacle = next();
    obstacle.setStat(BonusSuperMC::BLOCK);
    // At speed 10 the obstacle arrives with the very next frame, the one at whose end the menu
    // opens. If that frame were judged again after the menu, the first round would leave one life
    // instead of two.
    waitFor("the last step before it", [&] { return obstacle.x() >= HERO_X - 10; });
    pauseAfterNextFrame();
    frames(FRAMES_PER_SECOND / 2);
    EXPECT_TRUE(isShown("_shShockMC"));
    waitFor("the recovery", [&] { return isShown("_shWalkMC"); });
    frames(2);
    EXPECT_EQ(lives(), left);
  }
}

TEST_F(SUPERTest, SpeedsUpTwiceAndThenDealsNoMoreLives) {
  startPlay("SUPER");
  // The score of this game counts seconds, so playUpTo takes the times as goals. The calls
  // continue one and the same play.
  for (const auto& [seconds, expected] : {std::pair{14, 10}, {17, 15}, {29, 15}, {33, 20}}) {
    playUpTo(seconds, dodging);
    EXPECT_EQ(speed(), expected) << seconds;
  }
  std::set<int> dealt;
  playUpTo(70, [&, play = dodging](BonusPlayer& player) {
    // Notes the coming pattern whenever the finger is free, before the player acts. The comparison
    // below works both ways: each of 1 to 5 must turn up, and nothing else may.
    dealt.insert(next().getStat());
    play(player);
  });
  EXPECT_EQ(dealt, (std::set{1, 2, 3, 4, 5}));
}

TEST_F(SUPERTest, TheHeroStaysInsideTheFrameAsHeRunsIsHitAndFalls) {
  startPlay("SUPER");
  expectInsideTheFrame("_shWalkMC", 10);
  for (int miss = 1; miss <= 2; ++miss) {
    meet(BonusSuperMC::BLOCK, "wait 1");
    expectInsideTheFrame("_shShockMC", 23);
  }
  // The third miss stands outside the loop because the hero is then drawn by another clip.
  meet(BonusSuperMC::BLOCK, "wait 1");
  expectInsideTheFrame("_shGameOver1MC", 47);
}

}  // namespace
