/*
 * Plays the bonus game BAREBARE with a strategy that looks for whoever is coming and taps the
 * matching button, then tests single meetings frame by frame. One table of answers serves both the
 * strategy and the fixture. In the fixture awaitComer stops as the wanted kind of passer-by sets
 * out, and meet then gives an answer and runs on until it has been judged, so the two are used in
 * turn.
 */
#include "stage/STAGE_BASE.h"
#include "support/BonusTest.h"

namespace {

constexpr int COME_FRAMES = 30;
// An empty answer means that the passer-by has to be let through with no button pressed.
const std::map<std::string, std::string> ANSWERS{
    {"_heroinComeMC", ""}, {"_meganeComeMC", "_awayBtn"}, {"_dogCome1MC", "_jumpBtn"}, {"_dogCome2MC", "_jumpBtn"}};

const BonusPlayer::Strategy watchful = [](BonusPlayer& player) {
  // Even who knows at once must wait, or he is back on his feet too soon.
  constexpr int EARLIEST_MS = 560;
  for (const auto& [comer, answer] : ANSWERS) {
    if (answer.empty() || player.see(comer).currentLabel() != "COME") continue;
    // A player who needs 300 ms to think still taps at 560, one who needs 700 taps at 700.
    player.tap(answer, std::max(EARLIEST_MS, player.thinkingMs()));
  }
};

const BonusPlays plays("BAREBARE", watchful);

class BAREBARETest : public BonusTest {
 protected:
  // Gives the first passer-by, in the order of the map's keys, whose clip is on that label, or an
  // empty string if there is none.
  std::string whoIsOn(const std::string& label) {
    for (const auto& [comer, answer] : ANSWERS) {
      if (part(comer).currentLabel() == label) return comer;
    }
    return "";
  }
  int framesUntilNextComer() {
    int count = 0;
    // Counts 0 if somebody is already on the way. The limit of 100 keeps a game that sends nobody
    // from hanging the test; awaitComer then fails in ANSWERS.at, which throws on the empty name.
    for (; whoIsOn("COME").empty() && count < 100; ++count) frames(1);
    return count;
  }
  /// Presses the button, if any, that many frames after the passer-by has set out, and runs to the judging frame.
  void meet(const std::string& button, int after = 16) {
    frames(after);
    if (!button.empty()) run("tap " + button);
    waitFor("the meeting", [&] { return !whoIsOn("COME_END").empty() || isShown("_shShockMC"); });
  }
  /// Answers rightly up to the next passer-by with that answer.
  void awaitComer(const std::string& answer) {
    for (framesUntilNextComer(); ANSWERS.at(whoIsOn("COME")) != answer; framesUntilNextComer()) {
      meet(ANSWERS.at(whoIsOn("COME")));
    }
  }
};

TEST_F(BAREBARETest, EachPasserByTakesOnlyItsOwnAnswer) {
  startPlay("BAREBARE");
  for (const std::string right : {"", "_awayBtn", "_jumpBtn"}) {
    for (const std::string given : {"", "_awayBtn", "_jumpBtn"}) {
      awaitComer(right);
      meet(given);
      EXPECT_EQ(isShown("_shShockMC"), given != right) << right << " answered by " << given;
    }
    // Two of the three answers given were wrong, which takes _life2MC but leaves _life3MC. The
    // retry below restores the lives for the next round.
    EXPECT_FALSE(isShown("_life2MC"));
    EXPECT_TRUE(isShown("_life3MC"));
    run("tap _menuBtn; tap _retryBtn; tap _setumeiPopMC._closeBtn; idle");
  }
}

TEST_F(BAREBARETest, AnEarlyJumpMissesAndCannotBeProlongedOrChanged) {
  startPlay("BAREBARE");
  awaitComer("_jumpBtn");
  run("tap _jumpBtn; tap _awayBtn");
  EXPECT_FALSE(isShown("_shAwayMC"));
  // The second press comes 30 / 6 = 5 frames later, while the first jump still counts, so it
  // neither renews nor lengthens it.
  meet("_jumpBtn", COME_FRAMES / 6);
  EXPECT_TRUE(isShown("_shShockMC"));
}

TEST_F(BAREBARETest, TheMenuOnAJudgingFrameCostsOneLifeOnly) {
  startPlay("BAREBARE");
  for (const std::string answer : {"_awayBtn", "_jumpBtn"}) {
    awaitComer(answer);
    // Runs 29 of the 30 frames with no answer given, so that the pause falls right after the
    // judging frame.
    frames(COME_FRAMES - 1);
    pauseAfterNextFrame();
    EXPECT_TRUE(isShown("_shShockMC"));
  }
  // Both misses have been judged by now; a judgement repeated after a pause would have taken
  // _life3MC too.
  seconds(2);
  EXPECT_FALSE(isShown("_life2MC"));
  EXPECT_TRUE(isShown("_life3MC"));
}

TEST_F(BAREBARETest, TheGapShrinksAt30And60And90) {
  startPlay("BAREBARE");
  for (const auto& [from, gap] : {std::pair{0, 48}, {30, 24}, {60, 12}, {90, 1}}) {
    // Runs at least once, so even for 0 points the gap is measured straight after a meeting, not
    // from the start of play.
    do {
      awaitComer("_awayBtn");
      meet("_awayBtn");
    } while (score() < from);
    EXPECT_EQ(framesUntilNextComer(), gap) << from;
  }
}

}  // namespace
