/*
 * Plays a walk whose events hang on the frame labels of the scrolling corridor. On each new
 * corridor frame passCorridor opens the buttons, starts a hazard or compares shFlg with the pose
 * that the hazard demands. Taps change that pose, and a jump returns to walking by itself while a
 * duck lasts until the corridor says so. A failed check, or the arrival at the glasses, goes
 * through endWalk and beginEnding, after which runStep only follows the ending's clips to their
 * result.
 */
#include <utility>

#include "ButtonManager.h"
#include "Main.h"
#include "lib/Tutility.h"
#include "stage/STAGE_BASE.h"

namespace {

/// The walk to the music room: duck under a sign, jump over a ball, and mind the glasses on the floor.
class STAGE_IDO : public STAGE_BASE {
 public:
  STAGE_IDO() : STAGE_BASE("IDO") { tapsDuringScroll = true; }

 private:
  enum Tap { TAP_MEGANE = 1, TAP_UP, TAP_DOWN };
  enum Ending { BAD_END_HEAD = 1, BAD_END_FOOT, BAD_END_MEGANE };
  enum Step { STEP_TAIKI = 1, STEP_SH_UP, STEP_HEAD = 100, STEP_FOOT = 200, STEP_MEGANE = 300, STEP_CLEAR = 500 };
  enum Pose { WALKING, JUMPING, DUCKING };
  enum ButtonFrame { USABLE = 1, DISABLED };
  /// The corridor's frame from which a landing no longer gives the buttons back.
  static constexpr int SIGN_PASSED_FRAME = 148;

  Clip& haikeiMC = holder("_haikeiMC");
  Clip& meganeHitAreaMC = tapArea("_haikeiMC._meganeHitAreaMC", TAP_MEGANE);
  Clip& meganeMC = picture("_haikeiMC._meganeMC");
  Clip& brokenMeganeMC = picture("_haikeiMC._brokenMeganeMC");
  Clip& caution3MC = picture("_haikeiMC._caution3MC");
  Clip& iinchoMC = picture("_haikeiMC._iinchoMC");
  Clip& buttonMC = clip("_buttonMC");
  Clip& upBtn = actsOnPress("_buttonMC._upBtn", TAP_UP);
  Clip& downBtn = actsOnPress("_buttonMC._downBtn", TAP_DOWN);
  Clip& batuIconMC = picture("_buttonMC._batuIconMC");
  Clip& ballMC = waiting("_ballMC");
  Clip& rootMeganeMC = idling("_rootMeganeMC");
  Clip& rootClearMC = waiting("_rootClearMC");
  Clip& shWalkMC = idling("_shWalkMC");
  Clip& shUpMC = waiting("_shUpMC");
  Clip& shDownMC = waiting("_shDownMC");
  Clip& shHeadBadMC = waiting("_shHeadBadMC");
  Clip& shFootBadMC = waiting("_shFootBadMC");
  Clip& shMeganeBadWalkMC = waiting("_shMeganeBadWalkMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& yokyaWalkMC = idling("_yokyaWalkMC");
  Clip& yokyaUpMC = waiting("_yokyaUpMC");
  Clip& yokyaHeadBadMC = waiting("_yokyaHeadBadMC");
  Clip& yokyaFootBadMC = waiting("_yokyaFootBadMC");
  Clip& yokyaMeganeBadMC = waiting("_yokyaMeganeBadMC");
  Clip& yokyaClearMC = waiting("_yokyaClearMC");
  Clip& meganeClearMC = waiting("_meganeClearMC");

  Pose shFlg = WALKING;
  // Set when the glasses are tapped and read only when the corridor reaches them, so the choice of
  // ending is made well before it plays.
  bool clearJunbiFlg = false;
  int passedFrame = 0;

  // Reacts to the press itself and feeds buttonFlg with a Tap code. The codes must stay distinct
  // from those given to tapArea, since tapped() tells them apart by number alone.
  Clip& actsOnPress(std::string_view path, int code) {
    Clip& found = clip(path);
    main.myClickManager->addEventListenerDown(
        found, [this, code](const auto&) { buttonFlg = code; }, lifetime());
    return found;
  }

  void _start() override {
    // The buttons stay disabled until a caution label in the corridor enables them.
    btnVisible(false);
    moveBtnVisible(false);
  }

  void moveTileEnd() override { moveBtnVisible(false); }

  void runStep() override {
    if (yokyaUpMC.atLastFrame()) {
      rewind({yokyaUpMC});
      start({yokyaWalkMC});
    }
    // A frame comes round again after a popup, and must not be judged twice: he may have landed in between.
    const bool isNewFrame = std::exchange(passedFrame, haikeiMC.currentFrame()) != haikeiMC.currentFrame();
    // Runs ahead of the switch, so a jump that would land on this very frame still counts as a
    // jump when the ball is judged. A set badEndNo ends all judging, which keeps a second ending
    // from starting over the first.
    if (badEndNo == 0 && isNewFrame) passCorridor(haikeiMC.currentLabel());
    switch (animStat) {
      case STEP_SH_UP:
        if (reached(shUpMC, "UP_END")) land();
        break;
      case STEP_HEAD:
        if (finished(shHeadBadMC)) gotoResult("BAD1");
        break;
      case STEP_FOOT:
        if (finished(shFootBadMC)) gotoResult("BAD2");
        break;
      case STEP_MEGANE:
        followBrokenGlasses(hear(shMeganeBadWalkMC));
        break;
      case STEP_CLEAR:
        followClear(hear(shClearMC));
        if (outlasted(shClearMC, 3)) gotoResult("CLEAR1");
        break;
    }
  }

  void tapped(int code) override {
    if (code == TAP_MEGANE) return noticeGlasses();
    // The pose changes at once, before its clip has moved, so a tap just before a check is in
    // time.
    shFlg = code == TAP_UP ? JUMPING : DUCKING;
    dismiss({shWalkMC});
    if (shFlg == DUCKING) {
      // A repeated duck must not restart the clip while he is already down.
      if (!shDownMC.visible()) start({shDownMC});
      return soundControler("SE_AWAY");
    }
    // A jump may follow straight on a duck, so the ducking clip has to go first. The buttons then
    // stay off until land(), which rules out a duck in mid-air.
    rewind({shDownMC});
    start({shUpMC});
    btnVisible(false);
    changeAnimStat(STEP_SH_UP);
    soundControler("SE_JUMP_SHORT");
  }

  void btnVisible(bool usable) {
    Tutility::toEnabled(buttonMC, usable);
    for (Clip* each : {&upBtn, &downBtn}) mcStop(*each, usable ? USABLE : DISABLED);
  }

  void passCorridor(const std::string& label) {
    if (label == "HEAD_CAUTION_START" || label == "BALL_CAUTION_START") {
      btnVisible(true);
      soundControler("SE_HAKKEN_LOOP");
    } else if (label == "HEAD_HANTEI") {
      // The buttons close at the moment of judgement, so the pose can't be changed after it has
      // been compared.
      endWarning();
      if (shFlg != DUCKING) hitSign();
    } else if (label == "HEAD_UP") {
      // Ducking has no step of its own, and this label is what raises him again. A hero who isn't
      // ducking is left alone, since walkOn would cut off his clip.
      if (shFlg == DUCKING) walkOn();
    } else if (label == "BALL_START") {
      start({ballMC});
    } else if (label == "YOKYA_JAMP_1" || label == "YOKYA_JAMP_2") {
      replace(yokyaWalkMC, yokyaUpMC);
    } else if (label == "FOOT_HANTEI") {
      endWarning();
      ballMC.clip("_caution2MC").hide();
      if (shFlg != JUMPING) stepOnBall();
    } else if (label == "MEGANE_CAUTION_START") {
      soundControler("SE_BUTTON");
      batuIconMC.play();
      soundControler("SE_HAKKEN_LOOP");
    } else if (label == "MEGANE_HANTEI") {
      endWarning();
      haikeiMC.stop();
      clearJunbiFlg ? pickUpGlasses() : stepOnGlasses();
    }
  }

  void endWarning() {
    btnVisible(false);
    soundControler("SE_HAKKEN_LOOP_STOP");
  }

  void walkOn() {
    shFlg = WALKING;
    // Either clip may be the one on show, so both are rewound and the walk can resume from a jump
    // or a duck.
    rewind({shUpMC, shDownMC});
    start({shWalkMC});
    changeAnimStat(STEP_TAIKI);
  }

  void land() {
    walkOn();
    if (haikeiMC.currentFrame() < SIGN_PASSED_FRAME) btnVisible(true);
  }

  void noticeGlasses() {
    // Nothing ends here: the corridor scrolls on, and MEGANE_HANTEI later turns this flag into
    // pickUpGlasses instead of stepOnGlasses.
    clearJunbiFlg = true;
    dismiss({meganeHitAreaMC, caution3MC, shWalkMC, shDownMC, shUpMC, iinchoMC, buttonMC});
    // He strides on in the clip's first frame until he reaches them.
    showStill(shClearMC);
    soundControler("SE_HAKKEN_LOOP_STOP");
    soundControler("SE_BUTTON");
  }

  void endWalk(Clip& hero, Clip& classmate) {
    // The classmate may be caught in the middle of his own hop, so that clip is cleared as well as
    // his walk.
    rewind({yokyaUpMC});
    dismiss({shWalkMC, shUpMC, shDownMC, yokyaWalkMC, buttonMC});
    start({hero, classmate});
    rootMeganeMC.stopAll();
  }

  void hitSign() {
    haikeiMC.stopAll();
    endWalk(shHeadBadMC, yokyaHeadBadMC);
    beginEnding(BAD_END_HEAD, 1, STEP_HEAD);
    soundControler("SE_GON");
  }

  void stepOnBall() {
    haikeiMC.stopAll();
    endWalk(shFootBadMC, yokyaFootBadMC);
    beginEnding(BAD_END_FOOT, 2, STEP_FOOT);
  }

  void stepOnGlasses() {
    endWalk(shMeganeBadWalkMC, yokyaMeganeBadMC);
    // The whole glasses give way to the broken ones in the same frame, so the two pictures never
    // show together.
    dismiss({meganeMC, caution3MC});
    brokenMeganeMC.show();
    beginEnding(BAD_END_MEGANE, 3, STEP_MEGANE);
    soundControler("SE_FUMU");
  }

  void pickUpGlasses() {
    // noticeGlasses has already put shClearMC on show as a still, and endWalk now sets it playing.
    endWalk(shClearMC, yokyaClearMC);
    start({meganeClearMC});
    beginEnding(CLEAR_END, 4, STEP_CLEAR);
  }

  void followBrokenGlasses(const std::string& label) {
    if (label == "CAMERA_LEFT") {
      moveTileLeft();
      rootMeganeMC.hide();
    }
    // The camera goes left and comes back within the one clip, and the result waits for a later
    // label of that same clip.
    if (label == "CAMERA_RIGHT") moveTileRight();
    if (label == "GOTO_RESULT") gotoResult("BAD3");
  }

  void followClear(const std::string& label) {
    if (label == "MEGANE_HIROU") {
      // The glasses stay on the floor until the hero's clip reaches the pick-up, though the ending
      // began earlier.
      meganeMC.hide();
      soundControler("SE_PAKA");
    } else if (label == "ROOT_START") {
      replace(rootMeganeMC, rootClearMC);
      soundControler("SE_AZE_WALK");
    } else if (label == "CAMERA_LEFT") {
      moveTileLeft();
      rootClearMC.hide();
      soundControler("SE_AZE_WALK_STOP");
    }
  }
};

const runtime::ClipClass<STAGE_IDO> registered("STAGE_IDO");

}  // namespace
