#pragma once

#include <map>
#include <source_location>

#include "support/BonusPlayer.h"
#include "support/GameTest.h"

class STAGE_BASE;

/// A test of a bonus game.
class BonusTest : public GameTest {
 public:
  /// Starts the game on a fresh save, closes explanation and rules, and runs to the end of the countdown.
  void startPlay(const std::string& tag, unsigned seed = 1);
  /// Plays until the score has reached the goal or the play has finished.
  void playUpTo(int goal, BonusPlayer::Strategy strategy, BonusPlayer::Skill skill = BonusPlayer::Skill::Perfect,
                unsigned seed = 1);
  /// These wait for the offer. The first watches the video and runs to the end of the countdown.
  void takeContinue() { run("tap ContinuePop._adBtn; tap videoReward; until _startContMC SE_COUNT_DOWN; idle"); }
  void declineContinue() { run("tap ContinuePop._closeBtn; finish"); }

  const STAGE_BASE& stage();
  /// A named child of the stage.
  runtime::Clip& part(const std::string& path);
  /// Presses and releases the middle of a child of the stage. No frame passes.
  void flick(const std::string& path);
  /// Lets one frame pass, at whose end the menu opens, and then closes the menu.
  void pauseAfterNextFrame();
  /// As the score panel shows it.
  int score();
};

/// Makes the tests "Bonus_<tag>.*", which every bonus game must pass: a human earns the first trophy without a
/// continue, a perfect player the third, an idle one none; a continue works once, and the best score is saved.
///
///     static const BonusPlays plays("CANDY", [](BonusPlayer& player) { player.tap("_cutLeftBtn"); });
///
/// Each stretch of play gets a fresh copy of the strategy, which may keep state in its captures.
struct BonusPlays {
  BonusPlays(const std::string& tag, const BonusPlayer::Strategy& strategy,
             std::source_location place = std::source_location::current());
  /// Every game's strategy, by tag.
  static std::map<std::string, BonusPlayer::Strategy>& all();
};
