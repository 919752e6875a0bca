#pragma once

#include <string_view>
#include <vector>

#include "stage/STAGE_BASE.h"

class BonusPop;

/// The flow that the bonus games share: opening, first-time explanation, rules, countdown, play, finish, one continue
/// and the result (see docs/adding-a-stage.md). A game's own steps are 5 to 99.
class BonusStage : public STAGE_BASE {
 public:
  void _start() override;
  void callBackContinuePop() final;
  void _remove() override;
  /// True in every step of the play.
  bool isIdle() const final;

 protected:
  enum class Kind {
    Timed,     ///< 30 seconds, and 10 more for a continue.
    Survival,  ///< A point a second and three lives, which a continue gives back.
  };
  static constexpr int STEP_TAIKI = 1, STEP_OP = 2, STEP_SETUMEI_POP = 3, STEP_COUNT_DOWN = 4, STEP_FINISH = 100,
                       STEP_BONUS_POP = 200;

  /// The sound cues that the game knows besides those that all bonus games and all stages know. A frame label that
  /// names another sound is silent in the game.
  using Cues = std::initializer_list<std::string_view>;

  BonusStage(const std::string& tag, Kind kind, Cues cues);

  void soundControler(const std::string& label) override;

  // What a game supplies.
  /// A frame of the opening. On its last, puts up the pictures of the play and returns true.
  virtual bool runOpening() = 0;
  /// At the end of each countdown, the continue's too. The step is STEP_TAIKI.
  virtual void beginPlay() {}
  /// A frame of STEP_TAIKI or of a step of the game's own; it calls countLoop. `tapped` follows as in any stage,
  /// unless the play has finished.
  virtual void runPlay() = 0;
  /// At each counted second; a survival game has its point already.
  virtual void secondPassed() {}
  /// A continue has been bought, and time or lives are back. An override must come to startCountDown, now or later.
  virtual void continuePlay() { startCountDown(); }

  /// For wrapping a button's declaration: it appears with the countdown and takes taps from the end of that.
  Clip& playButton(Clip& button);
  /// Counts a frame of the timer or of the seconds survived. False if the play has finished: end the frame then.
  bool countLoop();
  void finishPlay();
  void startCountDown();
  /// The score does not fall below 0.
  void addPoint(int gain);

  // For survival games.
  void loseLife();
  /// Does nothing if none is lost.
  void regainLife();
  bool outOfLives() const { return failNum >= LIFE_MAX; }
  void announceSpeedUp();

  int point = 0;
  int keikaCnt = 0;  ///< Frames counted. A timed game's continue starts it from 0.

 private:
  static constexpr int LIFE_MAX = 3;

  void runStep() final;
  bool checkBonusPop();
  void endOpening();
  void openSetumeiPop();
  void onPopClose();
  void endSetumeiPop();
  void endCountDown();
  void setTimer(int seconds);
  void countSurvivedSecond();
  void setLivesLost(int count);
  bool atPointMax() const;
  void endFinishWait();
  void checkResult();

  const bool timed;
  std::vector<std::string_view> cues;
  Clip& setumeiPopMC = hidden(holder("_setumeiPopMC"));
  Clip& closeBtn = setumeiPopMC.clip("_dialogMC._closeBtn");
  Clip& startContMC = waiting("_startContMC");
  Clip& finishMC = waiting("_finishMC");
  Clip& counterMC = hidden(picture(timed ? "_nokoriContMC" : "_lifeCounterMC"));
  Clip& pointTotalMC = hidden(picture("_pointTotalMC"));
  runtime::TextField& pointText = pointTotalMC.text(timed ? "_pointTotalText" : "_text");
  runtime::TextField& clearPointText = text("_clearPointText");
  std::vector<std::reference_wrapper<Clip>> playButtons;
  std::shared_ptr<BonusPop> bonusPop;
  int CLEAR_POINT = 0;
  int secondsLeft = 0, failNum = 0, keta = 1;
  bool innerContinueFlg = false;
};
