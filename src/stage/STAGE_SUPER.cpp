/*
 * Runs a bonus stage in which two obstacles take turns coming up for judgement and the player
 * jumps or ducks to get by. In the idle step, finished actions are ended first, then the obstacles
 * move, and the active one is judged at a fixed line and sent back at the far end. A miss switches
 * to a shock or game-over step, in which the obstacles stand still until the clip has played out.
 * Presses change the pose between frames, and the next judging reads it.
 */
#include <array>
#include <utility>

#include "Main.h"
#include "common/MyUtil.h"
#include "lib/SoundMaster.h"
#include "mc/BonusSuperMC.h"
#include "stage/BonusStage.h"
#include "system/MyClickManager.h"

namespace {

/// Running in a home-made cape, under blocks and over poison mushrooms, for as long as three lives last.
class STAGE_SUPER : public BonusStage {
 public:
  STAGE_SUPER()
      : BonusStage("SUPER", Kind::Survival,
                   {"SE_GOOD", "SE_BOO", "SE_JUMP_SHORT", "SE_AWAY", "SE_POWER_DOWN", "SE_KAIFUKU"}) {
    // On the press, and between frames: the next frame's judging sees the new pose.
    main.myClickManager->addEventListenerDown(
        playButton(clip("_jumpBtn")), [this](const auto&) { onJump(); }, lifetime());
    main.myClickManager->addEventListenerDown(
        playButton(clip("_downBtn")), [this](const auto&) { onAway(); }, lifetime());
  }

  void _start() override {
    for (BonusSuperMC* each : obstacles) setObstacle(*each);
    BonusStage::_start();
  }

 private:
  enum Pose { SH_NONE, SH_WALK, SH_JUMP, SH_DOWN };
  static constexpr int STEP_FAIL = 10, STEP_GAME_OVER = 11;
  static constexpr int OBSTACLE_MAX = 2, OBSTACLE_HANTEI = 464, OBSTACLE_END = 640;
  static constexpr int OBSTACLE_SPEED_1 = 10, OBSTACLE_SPEED_2 = 15, OBSTACLE_SPEED_3 = 20;
  static constexpr int SPEED_2_POINT = 15, SPEED_3_POINT = 30;
  static constexpr int BGM_FADE_MS = 200;

  Clip& shOpMC = idling("_shOpMC");
  Clip& shWalkMC = hidden(standing("_shWalkMC"));
  Clip& shJumpMC = waiting("_shJumpLifeMC");
  Clip& shDownMC = waiting("_shDownMC");
  Clip& shShockMC = waiting("_shShockMC");
  Clip& shGameOverMC = waiting("_shGameOver1MC");
  std::array<Clip*, 3> scenery{&standing("_kusaLoopMC"), &standing("_jimenLoopMC"), &standing("_soraLoopMC")};
  std::array<BonusSuperMC*, OBSTACLE_MAX> obstacles{&child<BonusSuperMC>("_obstacle1MC"),
                                                    &child<BonusSuperMC>("_obstacle2MC")};
  Pose shStep = SH_NONE;
  int activeObstacleNo = 1;
  bool isHantei = false;
  // Both obstacles share this speed. Patterns are drawn from 1 up to OBSTACLE_PATERN, so those
  // numbered above LIFE cannot come up until secondPassed changes the bound.
  int OBSTACLE_SPEED = OBSTACLE_SPEED_1, OBSTACLE_PATERN = BonusSuperMC::LIFE;
  int speedUpJunbiFlg = 0;  ///< The speed level that begins with the next pass, or 0.

  BonusSuperMC& active() const { return *obstacles[activeObstacleNo - 1]; }

  // A clip that is played again still stands on its last frame until it has had a tick, which a pause can put off.
  static bool playedOut(const Clip& clip) { return clip.atLastFrame() && !clip.isPlaying(); }

  void soundControler(const std::string& label) override {
    label == "BGM_STOP" ? sound().stopFadeBGM(BGM_FADE_MS) : BonusStage::soundControler(label);
  }

  bool runOpening() override {
    if (!finished(shOpMC)) return false;
    dismiss({shOpMC});
    shWalkMC.show();
    return true;
  }

  void beginPlay() override {
    runOn();
    sound().playBGM("BGM_SUPER");
  }

  void runPlay() override {
    switch (animStat) {
      case STEP_TAIKI:
        if (!countLoop()) return;
        // Because the action is ended first, a jump whose clip has just played out already counts
        // as walking when judge runs in the same frame.
        checkActionEnd();
        obstacleLoop();
        break;
      case STEP_FAIL:
        if (playedOut(shShockMC)) recover();
        // The count goes on while the hero is in shock, but not in the game-over step.
        countLoop();
        break;
      case STEP_GAME_OVER:
        if (playedOut(shGameOverMC)) finishPlay();
        break;
    }
  }

  void secondPassed() override {
    // A new speed waits in the flag for sendBack, while the pattern bound applies from the next
    // setObstacle. If level 2 is still waiting at 30 points, level 3 replaces it.
    if (point == SPEED_2_POINT) speedUpJunbiFlg = 2;
    if (point != SPEED_3_POINT) return;
    speedUpJunbiFlg = 3;
    OBSTACLE_PATERN = BonusSuperMC::DOKU_TWIN;
  }

  void continuePlay() override {
    // After a game over the pose is still SH_NONE, so presses are ignored until runOn sets
    // SH_WALK.
    rewind({shGameOverMC});
    shWalkMC.show();
    mcStop(shWalkMC, 1);
    startCountDown();
  }

  void onJump() { beginAction(SH_JUMP, shJumpMC, "SE_JUMP_SHORT"); }
  void onAway() { beginAction(SH_DOWN, shDownMC, "SE_AWAY"); }

  void beginAction(Pose pose, Clip& action, const std::string& effect) {
    // An action starts only from the walk. A clip that still plays unseen after a miss refuses the
    // press too, so it is not restarted halfway.
    if (animStat != STEP_TAIKI || shStep != SH_WALK || action.isPlaying()) return;
    setPose(pose);
    start({action});
    sound().playSE(effect);
  }

  void checkActionEnd() {
    if ((shStep == SH_JUMP && playedOut(shJumpMC)) || (shStep == SH_DOWN && playedOut(shDownMC))) setPose(SH_WALK);
  }

  // An action that a miss cuts short plays on unseen to its end, ready for the next press.
  void setPose(Pose pose) {
    shStep = pose;
    conceal({shJumpMC, shDownMC});
    shWalkMC.setVisible(pose == SH_WALK);
    pose == SH_WALK ? shWalkMC.play() : shWalkMC.stop();
  }

  void runOn() {
    setPose(SH_WALK);
    for (Clip* each : scenery) each->play();
  }

  void setObstacle(BonusSuperMC& obstacle) const {
    obstacle.iniObstacle();
    obstacle._start(static_cast<BonusSuperMC::Pattern>(MyUtil::xGetRandom(1, OBSTACLE_PATERN)));
  }

  void obstacleLoop() {
    for (BonusSuperMC* each : obstacles) each->setX(each->x() + OBSTACLE_SPEED);
    // The flag lets each pass be judged once, on the first frame at or past the line. From x = 0
    // at speed 10 that is step 47, at 470, and the turn ends at 640 on step 64.
    if (active().x() >= OBSTACLE_HANTEI && !std::exchange(isHantei, true)) judge();
    if (active().x() >= OBSTACLE_END) sendBack();
  }

  void judge() {
    // A block needs the duck and poison needs the jump, so walking into either is a miss.
    if ((active().hasBlock() && shStep != SH_DOWN) || (active().hasPoison() && shStep != SH_JUMP)) return fail();
    if (active().getStat() == BonusSuperMC::LIFE && shStep == SH_JUMP) getLife();
  }

  void sendBack() {
    if (const int level = std::exchange(speedUpJunbiFlg, 0)) {
      OBSTACLE_SPEED = level == 2 ? OBSTACLE_SPEED_2 : OBSTACLE_SPEED_3;
      announceSpeedUp();
    }
    active().setX(0);
    setObstacle(active());
    // The number is 1-based: 1 % 2 + 1 gives 2, and 2 % 2 + 1 gives 1. It changes last because the
    // lines above still work on the old active().
    activeObstacleNo = activeObstacleNo % OBSTACLE_MAX + 1;
    isHantei = false;
  }

  void getLife() {
    active().lifGetAnimStart();
    sound().playSE("SE_KAIFUKU");
    regainLife();
  }

  void fail() {
    // The life goes first, since the outOfLives() tests below choose the clip, the step and the
    // extra sound from what is left. isHantei stays true, so after recover the same obstacle
    // finishes its pass without a second judging.
    loseLife();
    active().setStat(BonusSuperMC::NONE);
    setPose(SH_NONE);
    for (Clip* each : scenery) each->stop();
    start({outOfLives() ? shGameOverMC : shShockMC});
    changeAnimStat(outOfLives() ? STEP_GAME_OVER : STEP_FAIL);
    if (outOfLives()) sound().playSE("SE_POWER_DOWN");
    sound().playSE("SE_BOO");
  }

  void recover() {
    shShockMC.hide();
    runOn();
    changeAnimStat(STEP_TAIKI);
  }
};

const runtime::ClipClass<STAGE_SUPER> registered("STAGE_SUPER");

}  // namespace
