/*
 * Runs a timed bonus round in which eight things ride a conveyor and the player cuts each one or
 * lets it pass. Passing, or cutting a melon, starts the conveyor at once, while cutting a ball
 * first plays out a step of its own. The conveyor step moves the queue until the next thing is in
 * place, puts the old one back at the start with a newly drawn kind, and returns to idle.
 */
#include <utility>

#include "common/MyUtil.h"
#include "lib/SoundMaster.h"
#include "mc/BonusSuikaMC.h"
#include "stage/BonusStage.h"

namespace {

/// Splitting the watermelons that a conveyor brings, and letting the beach balls pass.
class STAGE_WARI : public BonusStage {
 public:
  STAGE_WARI() : BonusStage("WARI", Kind::Timed, {"SE_GOOD", "SE_HARETU", "SE_SWING", "SE_SUNA", "SE_PON_BIRTH"}) {
    playButton(button("_cutBtn", CUT));
    playButton(button("_stayBtn", STAY));
    idling("_kaniMC");
    idling("_waveMC");
  }

  void _start() override {
    BonusStage::_start();
    setRandSuika();
  }

 private:
  using Thing = BonusSuikaMC::Kind;
  enum Tap { CUT = 1, STAY };
  static constexpr int STEP_BALL_WARU = 6, STEP_MACHINE_MOVE = 7;
  static constexpr int SUIKA_MAX = 8, BALL_RATE = 2, RENZOKU_MAX = 3;
  // From BACK_X to CUT_X is 476, exactly 14 steps of 34, so a thing sent back comes to rest at
  // 320. A speed that does not divide the distance would carry it past the mark: 14 steps of 35
  // end at 334.
  static constexpr double CUT_X = 320, BACK_X = -156, MOVE_SPEED = 34;

  Clip& shOpMC = idling("_shOpMC");
  Clip& shWaruMC = hidden(standing("_shWaruMC"));
  Clip& shBallMC = waiting("_shBallMC");
  Clip& friendNormalMC = picture("_friendNormalMC");
  Clip& friendEatMC = hidden(idling("_friendEatMC"));
  Clip& suikaRollMC = picture("_suikaRollMC");
  Clip& ballRollMC = picture("_ballRollMC");
  Clip& suikaWareMC = picture("_suikaWareMC");
  Clip& machineMC = standing("_machineMC");
  int activeSuikaNo = 1, renzokuCnt = 0;
  Thing lastStat = Thing::None;
  bool continuing = false;

  BonusSuikaMC& suika(int no) const { return child<BonusSuikaMC>("_suika" + std::to_string(no) + "MC"); }

  // Repeats add up across runs; only the forced change clears the count.
  Thing drawKind() {
    if (renzokuCnt >= RENZOKU_MAX) {
      renzokuCnt = 0;
      return lastStat = lastStat == Thing::Suika ? Thing::Ball : Thing::Suika;
    }
    const Thing kind = MyUtil::xGetRandom(1, BALL_RATE) < BALL_RATE ? Thing::Suika : Thing::Ball;
    // The first draw cannot count, as lastStat is None. Four melons in a row from the start bring
    // the count to 3, and the fifth draw is then forced to a ball.
    if (kind == lastStat) ++renzokuCnt;
    return lastStat = kind;
  }

  void setRandSuika() {
    for (int no = 1; no <= SUIKA_MAX; ++no) {
      pushAnimMC(suika(no));
      suika(no)._start(drawKind());
    }
  }

  void addRandSuika() {
    BonusSuikaMC& leaving = suika(activeSuikaNo);
    // Letting a thing pass hides its clip, so it must be shown again for its next turn.
    leaving.show();
    leaving.setX(BACK_X);
    leaving._start(drawKind());
  }

  bool runOpening() override {
    if (!finished(shOpMC)) return false;
    dismiss({shOpMC});
    shWaruMC.show();
    return true;
  }

  void runPlay() override {
    // The step runs before the count is checked, so timeUp has the last word on the frame in which
    // time runs out.
    if (animStat == STEP_BALL_WARU) {
      ballLoop();
    } else if (animStat == STEP_MACHINE_MOVE) {
      machineLoop();
    }
    if (!countLoop()) timeUp();
  }

  void tapped(int code) override {
    BonusSuikaMC& active = suika(activeSuikaNo);
    const bool melon = active.getStat() == Thing::Suika;
    // Letting a thing pass adds no point, whichever kind it is.
    if (code == STAY) {
      active.hide();
      (melon ? suikaRollMC : ballRollMC).gotoAndPlay("ROLL_START");
      startMachine();
    } else if (melon) {
      cutSuika();
    } else {
      shWaruMC.hide();
      start({shBallMC});
      changeAnimStat(STEP_BALL_WARU);
    }
  }

  void cutSuika() {
    shWaruMC.gotoAndPlay("SWING");
    suika(activeSuikaNo).suikaWareAnimStart();
    suikaWareMC.gotoAndPlay("WARE_START");
    setFriendEating(true);
    startMachine();
    addPoint(1);
    sound().playSE("SE_PON_BIRTH");
  }

  void ballLoop() {
    if (reached(shBallMC, "HANTEI")) {
      suika(activeSuikaNo).ballWareAnimStart();
      setFriendEating(false);
      sound().playSE("SE_HARETU");
    } else if (reached(shBallMC, "WARU_END")) {
      shBallMC.hide();
      shWaruMC.show();
      startMachine();
    }
  }

  void setFriendEating(bool eating) {
    friendEatMC.setVisible(eating);
    friendNormalMC.setVisible(!eating);
  }

  void startMachine() {
    machineMC.play();
    changeAnimStat(STEP_MACHINE_MOVE);
  }

  void machineLoop() {
    for (int no = 1; no <= SUIKA_MAX; ++no) {
      // The active thing stays where it is while the others advance, until addRandSuika moves it
      // to the back. That call needs the old number, so activeSuikaNo changes only after it. The
      // number wraps round: 8 % 8 + 1 is 1.
      if (no != activeSuikaNo) suika(no).setX(suika(no).x() + MOVE_SPEED);
    }
    const int next = activeSuikaNo % SUIKA_MAX + 1;
    if (suika(next).x() < CUT_X) return;
    addRandSuika();
    activeSuikaNo = next;
    machineMC.stop();
    // The exchange clears the flag, so only the first stop after a continue leads to the
    // countdown.
    std::exchange(continuing, false) ? startCountDown() : changeAnimStat(STEP_TAIKI);
  }

  // A ball strike that is cut short plays on unseen, back to its first frame.
  void timeUp() {
    machineMC.stop();
    shBallMC.hide();
    shWaruMC.show();
    mcStop(shWaruMC, 1);
  }

  // Time may have run out between two places, so the conveyor moves on before the countdown.
  void continuePlay() override {
    continuing = true;
    startMachine();
  }
};

const runtime::ClipClass<STAGE_WARI> registered("STAGE_WARI");

}  // namespace
