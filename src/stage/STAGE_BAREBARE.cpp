/*
 * Plays a survival round in which passers-by come one at a time and the hero's state on a single
 * frame decides each meeting. Once the opening has ended, runPlay waits in STEP_TAIKI for a gap to
 * run out, sends a random comer and judges it when its clip reaches COME_END. The judges keep no
 * flag of their own: they ask whether the jump or dodge clip that tapped started is still playing.
 * Each outcome leads back to STEP_TAIKI, or to finishPlay once the lives are gone.
 */
#include <algorithm>
#include <array>

#include "common/MyUtil.h"
#include "lib/SoundMaster.h"
#include "stage/BonusStage.h"

namespace {

/// Valentine's Day: the hero loiters by the shoe lockers. He must jump the dog, dodge the bookworm, and stand still
/// for the heroine.
class STAGE_BAREBARE : public BonusStage {
 public:
  STAGE_BAREBARE()
      : BonusStage("BAREBARE", Kind::Survival,
                   {"SE_UDE_MOVE", "SE_MEGANE", "SE_GOOD_2", "SE_BOO", "SE_JUMP_SHORT", "SE_AWAY"}) {
    playButton(button("_jumpBtn", TAP_JUMP, ""));
    playButton(button("_awayBtn", TAP_AWAY, ""));
  }

 private:
  enum Step { STEP_HEROIN_TARGET = 7, STEP_MEGANE_TARGET, STEP_DOG_TARGET, STEP_FAIL, STEP_HEROIN_GOOD };
  enum Tap { TAP_JUMP = 1, TAP_AWAY };
  enum Target { TARGET_HEROIN = 1, TARGET_MEGANE, TARGET_DOG, TARGET_NUM = TARGET_DOG };
  // Each of these points raises speedUps by one, from 0 up to 3. It is the index into GAP_SECONDS,
  // so that table needs one entry more than this one.
  static constexpr std::array SPEED_UP_POINTS{30, 60, 90};
  /// Between passers-by: at first, and after each speed-up.
  static constexpr std::array GAP_SECONDS{2.0, 1.0, 0.5, 0.0};

  Clip& shOpMC = idling("_shOpMC");
  Clip& shNormalMC = hidden(picture("_shNormalMC"));
  Clip& shJumpMC = waiting("_shJumpMC");
  Clip& shAwayMC = waiting("_shAwayMC");
  Clip& shShockMC = waiting("_shShockMC");
  Clip& shHeroinGoodMC = waiting("_shHeroinGoodMC");
  Clip& heroinComeMC = standing("_heroinComeMC");
  Clip& heroinGoodMC = waiting("_heroinGoodMC");
  Clip& heroinMissMC = waiting("_heroinMissMC");
  Clip& meganeComeMC = standing("_meganeComeMC");
  Clip& meganeGoodMC = waiting("_meganeGoodMC");
  Clip& meganeMissMC = waiting("_meganeMissMC");
  // Two, since the next dog may come while the last is still running off.
  Clip* dogComeMC = &standing("_dogCome1MC");
  Clip* otherDogMC = &standing("_dogCome2MC");
  Clip& dogMissMC = waiting("_dogMissMC");
  Clip& goodAnimMC = standing("_goodAnimMC");
  int speedUps = 0, nextCnt = 0;

  bool runOpening() override {
    if (!finished(shOpMC)) return false;
    replace(shOpMC, shNormalMC);
    return true;
  }

  void runPlay() override {
    switch (animStat) {
      case STEP_TAIKI:
        if (countLoop()) checkNextTarget();
        // Kept whether or not a comer was just sent, so a tap still acts in the frame that sends
        // one.
        return keepTap();
      case STEP_HEROIN_TARGET:
        if (arrives(heroinComeMC)) judgeHeroin();
        return;
      case STEP_MEGANE_TARGET:
        if (arrives(meganeComeMC)) judgeMegane();
        return;
      case STEP_DOG_TARGET:
        if (arrives(*dogComeMC)) judgeDog();
        return;
      case STEP_HEROIN_GOOD:
        if (reached(heroinGoodMC, "OUT_END")) standAfter(shHeroinGoodMC);
        break;
      case STEP_FAIL:
        if (finished(shShockMC)) standAfter(shShockMC);
        break;
    }
    countLoop();
  }

  void secondPassed() override {
    if (std::ranges::count(SPEED_UP_POINTS, point) == 0) return;
    ++speedUps;
    announceSpeedUp();
  }

  void tapped(int code) override {
    // A press during a jump or a dodge is lost, not queued.
    if (isMoving()) return;
    hideHero();
    start({code == TAP_JUMP ? shJumpMC : shAwayMC});
    sound().playSE(code == TAP_JUMP ? "SE_JUMP_SHORT" : "SE_AWAY");
  }

  void checkNextTarget() {
    // At 30 frames a second, for example, a gap of 2.0 sends on the 60th call and a gap of 0.0 on
    // the first, since 1 is not below 0.
    if (++nextCnt < static_cast<int>(fps() * GAP_SECONDS[speedUps])) return;
    nextCnt = 0;
    switch (MyUtil::xGetRandom(1, TARGET_NUM)) {
      case TARGET_HEROIN:
        return send(heroinComeMC, STEP_HEROIN_TARGET);
      case TARGET_MEGANE:
        return send(meganeComeMC, STEP_MEGANE_TARGET);
      case TARGET_DOG:
        // Swapped before sending, so that dogComeMC names the dog now coming, the one judgeDog
        // looks at and rewinds.
        std::swap(dogComeMC, otherDogMC);
        return send(*dogComeMC, STEP_DOG_TARGET);
    }
  }

  void send(Clip& comer, Step step) {
    comer.gotoAndPlay("COME");
    changeAnimStat(step);
  }

  /// True on the judging frame, which counts no time and takes no tap.
  bool arrives(const Clip& comer) {
    // Taps act after runStep, so a jump pressed one frame before COME_END is already playing when
    // judged.
    if (reached(comer, "COME_END")) return true;
    if (countLoop()) keepTap();
    return false;
  }

  void judgeHeroin() {
    if (isMoving()) return fail(heroinMissMC);
    hideHero();
    shHeroinGoodMC.gotoAndStop(1);
    start({heroinGoodMC, shHeroinGoodMC});
    pass(STEP_HEROIN_GOOD);
  }

  void judgeMegane() {
    // Only the dodge passes here; standing still and jumping both fail.
    if (!shAwayMC.isPlaying()) return fail(meganeMissMC);
    start({meganeGoodMC});
    pass(STEP_TAIKI);
  }

  void judgeDog() {
    if (shJumpMC.isPlaying()) return pass(STEP_TAIKI);
    dogComeMC->gotoAndStop(1);
    fail(dogMissMC);
  }

  void pass(int nextStep) {
    goodAnimMC.playAll();
    sound().playSE("SE_GOOD_2");
    changeAnimStat(nextStep);
  }

  // The life goes at once, but outOfLives is asked only in standAfter, when the shock clip has
  // ended, so the last miss is still played out.
  void fail(Clip& mishap) {
    hideHero();
    shShockMC.gotoAndStop(1);
    start({mishap, shShockMC});
    loseLife();
    changeAnimStat(STEP_FAIL);
    sound().playSE("SE_BOO");
  }

  void standAfter(Clip& reaction) {
    replace(reaction, shNormalMC);
    outOfLives() ? finishPlay() : changeAnimStat(STEP_TAIKI);
  }

  bool isMoving() const { return shJumpMC.isPlaying() || shAwayMC.isPlaying(); }

  /// A jump or a dodge runs on unseen, so that it is at rest for the next press.
  void hideHero() { conceal({shNormalMC, shJumpMC, shAwayMC}); }
};

// STAGE_BASE::create looks for STAGE_ followed by the tag, so this name has to stay in step with
// that tag.
const runtime::ClipClass<STAGE_BAREBARE> registered("STAGE_BAREBARE");

}  // namespace
