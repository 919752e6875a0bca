/*
 * Runs a sports day stage that ends in a race, begun by goToStartGame or by giving the hero the
 * worm or the hammer. The worm brings up the first mole, a hammer blow on it the next, and after
 * the third the teacher comes with the roller, which can be taken for a while. moguraStep tracks
 * the hole in play, and isRoolerSet, once the hero has the roller, turns the race into a win.
 * runStep moves scenes on as clips reach their labels, and all endings but the worm's fade to a
 * closing scene.
 */
#include <array>

#include "lib/SoundMaster.h"
#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// Sports day. The hero is too fast for a race: moles must spoil the ground, so that a roller turns up to slow him.
class STAGE_RUN : public STAGE_BASE {
 public:
  STAGE_RUN() : STAGE_BASE("RUN", ITEM_NO_WORM) {}

 private:
  enum Item { ITEM_NO_ROLLER = 1, ITEM_NO_PIKOHAN, ITEM_NO_WORM };
  enum Tap { TAP_WORM = 1, TAP_PIKOHAN, TAP_ROLLER, TAP_MOGURA };
  enum Ending { BAD_END_DEOKURE_BIRI = 1, BAD_END_WORM, BAD_END_EARTH, BAD_END_PIKOHAN_BIRI };
  // An ending's steps start at its number times 100, and the win follows the four failures as 500.
  // The KEKKA steps run after a fade has brought in a closing scene.
  enum Step {
    STEP_TAIKI = 1,
    STEP_OP,
    STEP_WORM_HOLL_IN,
    STEP_MOGURA_HIT,
    STEP_TEACHER_ROLL,
    STEP_DEOKURE_END = 100,
    STEP_DEOKURE_KEKKA,
    STEP_WORM_END = 200,
    STEP_EARTH_END = 300,
    STEP_EARTH_KEKKA,
    STEP_EARTH_KEKKA_AFTER,
    STEP_PIKOHAN_END = 400,
    STEP_PIKOHAN_KEKKA,
    STEP_CLEAR_END = 500,
    STEP_CLEAR_KEKKA,
    STEP_CLEAR_KEKKA_AFTER
  };
  static constexpr int MOGURA_MAX = 3, MUSIC_FADE_MS = 500;
  // Drop areas are put out of use by moving them to x 3000, not by hiding them.
  static constexpr double BEYOND_LAST_TILE_X = 3000, LIFT_STEP = 0.1, HALF_COVERED = 0.5;

  // The clips are held by reference, so the constant array of holes still lets them be played and
  // moved.
  struct Hole {
    Clip &mogura, &hit, &sand, &zone;
  };

  Clip& shTaikiMC = picture("_shTaikiMC");
  Clip& shTaikiRollerMC = hidden(picture("_shTaikiRollerMC"));
  Clip& shDeokureMC = waiting("_shDeokureMC");
  Clip& shWormMC = waiting("_shWormMC");
  Clip& shEarthMC = waiting("_shEarthMC");
  Clip& shPikohanMC = waiting("_shPikohanMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& yokyaOpMC = idling("_yokyaOpMC");
  Clip& yokyaDeokureMC = waiting("_yokyaDeokureMC");
  Clip& yokyaWormMC = waiting("_yokyaWormMC");
  Clip& yokyaEarthMC = waiting("_yokyaEarthMC");
  Clip& yokyaPikohanMC = waiting("_yokyaPikohanMC");
  Clip& inkyaTaikiMC = picture("_inkyaTaikiMC");
  Clip& inkyaStartMC = waiting("_inkyaStartMC");
  Clip& capOpMC = idling("_capOpMC");
  Clip& capStartMC = waiting("_capStartMC");
  Clip& mobRunOpMC = idling("_mobRunOpMC");
  Clip& mobRunStartPikohanMC = waiting("_mobRunStartPikohanMC");
  Clip& mobRunStartBatonMC = waiting("_mobRunStartBatonMC");
  Clip& mobTaikiMC = picture("_mobTaikiMC");
  Clip& mobStartPikohanMC = waiting("_mobStartPikohanMC");
  Clip& mobStartBatonMC = waiting("_mobStartBatonMC");
  Clip& mobWhiteMC = idling("_mobWhiteMC");
  Clip& wormOpMC = idling("_wormOpMC");
  Clip& wormStartMC = waiting("_wormStartMC");
  Clip& moguraTapMC = waiting("_moguraTapMC");
  Clip& moguraApealMC = waiting("_moguraApealMC");
  Clip& teacherMC = holder("_teacherMC");
  Clip& teacherBackMC = waiting("_teacherBackMC");
  Clip& biriEndMC = waiting("_biriEndMC");
  Clip& earthEndMC = waiting("_earthEndMC");
  Clip& yuyakeEndMC = waiting("_yuyakeEndMC");
  Clip& goalEndMC = waiting("_goalEndMC");
  Clip& clearEndMC = waiting("_clearEndMC");
  Clip& wormHitAreaMC = hidden(tapArea("_wormHitAreaMC", TAP_WORM));
  Clip& pikohanHitAreaMC = hidden(tapArea("_pikohanHitAreaMC", TAP_PIKOHAN));
  Clip& rollerHitAreaMC = hidden(tapArea("_teacherMC._hitAreaMC", TAP_ROLLER));
  Clip& moguraTapHitAreaMC = hidden(tapArea("_moguraTapHitAreaMC", TAP_MOGURA));
  Clip& shSwipeHitAreaMC = dropZone("_shSwipeHitAreaMC");
  const std::array<Hole, MOGURA_MAX> holes{hole("1"), hole("2"), hole("3")};

  /// The hole whose mole is up, from 1; 0 until the worm has gone in.
  int moguraStep = 0;
  bool isRoolerSet = false;

  // Builds the clip names from the number, so 2 gives _mogura2MC, _moguraHit2MC, _sand2MC and
  // _mogura2SwipeHitAreaMC.
  Hole hole(const std::string& no) {
    return {standing("_mogura" + no + "MC"), waiting("_moguraHit" + no + "MC"), standing("_sand" + no + "MC"),
            dropZone("_mogura" + no + "SwipeHitAreaMC")};
  }

  // Needs moguraStep from 1 to 3. At 0 the index would be -1, which turns into a huge unsigned
  // number, and at() would throw. Callers therefore test for 0 first or run only once a mole is
  // up.
  const Hole& activeHole() const { return holes.at(moguraStep - 1); }

  void _start() override {
    picture("_teacherMC._teacherRollMC");
    picture("_teacherMC._rollMC");
    // The second and third moles stay away until endWhack starts them.
    dismiss({teacherMC, holes[1].mogura, holes[2].mogura});
    // A retry never enters STEP_OP, so endOpening does not run and lineUp has to set the scene
    // from here.
    if (isRetry()) {
      for (Clip* opening : {&yokyaOpMC, &capOpMC, &wormOpMC}) skipToEnd(*opening);
      return lineUp();
    }
    moveBtnVisible(false, HIDE_ARROWS_AND_START);
    changeAnimStat(STEP_OP);
    soundControler("SE_RUN");
  }

  void runStep() override {
    switch (animStat) {
      case STEP_OP:
        hear(wormOpMC);
        followScrolls(yokyaOpMC);
        if (reached(yokyaOpMC, "OPENNING_END")) endOpening();
        break;
      case STEP_WORM_HOLL_IN:
        if (finished(holes[0].mogura)) lureFirstMole();
        break;
      // The blow and the sand overlap: a label in the hit clip starts the sand, and the end of the
      // sand closes the step.
      case STEP_MOGURA_HIT:
        if (reached(activeHole().hit, "DIG_START")) dig();
        if (finished(activeHole().sand)) endWhack();
        break;
      case STEP_TEACHER_ROLL:
        // Once the roller is taken the teacher's labels must no longer count, or SEICHI_END would
        // set up the moles again. callBackItemGet then leaves this step.
        if (!getHaveItem(ITEM_NO_ROLLER)) watchTeacher();
        break;
      case STEP_DEOKURE_END:
        if (reached(shDeokureMC, "FADE_START")) fadeStart(fadeTo(biriEndMC, STEP_DEOKURE_KEKKA));
        break;
      case STEP_WORM_END:
        if (finished(shWormMC)) gotoResult("BAD2");
        break;
      case STEP_EARTH_END:
        followScrolls(shEarthMC);
        if (reached(shEarthMC, "FADE_START")) fadeToEarth();
        break;
      case STEP_PIKOHAN_END:
        hear(shPikohanMC);
        if (waited(3)) fadeFromHammer();
        break;
      case STEP_CLEAR_END:
        hear(shClearMC.clip("_suMC"));
        followScrolls(shClearMC);
        if (reached(shClearMC, "FADE_START")) fadeToGoal();
        break;
      case STEP_DEOKURE_KEKKA:
      case STEP_PIKOHAN_KEKKA:
        hear(biriEndMC.clip("_shMC"));
        if (waited(2)) gotoResult(animStat == STEP_DEOKURE_KEKKA ? "BAD1" : "BAD4");
        break;
      case STEP_EARTH_KEKKA:
        if (reached(earthEndMC.clip("_shMC"), "FADE_START")) fadeToSunset();
        break;
      case STEP_CLEAR_KEKKA:
        if (reached(goalEndMC.clip("_shMC"), "FADE_START"))
          fadeStart(fadeBetween(goalEndMC, clearEndMC, STEP_CLEAR_KEKKA_AFTER));
        break;
      case STEP_EARTH_KEKKA_AFTER:
        if (finished(yuyakeEndMC.clip("_shMC"))) gotoResult("BAD3");
        break;
      case STEP_CLEAR_KEKKA_AFTER:
        if (finished(clearEndMC.clip("_heroinMC"))) gotoResult("CLEAR1");
        break;
    }
  }

  void tapped(int code) override {
    // The roller can be taken only during the teacher's step and the other targets only in idle,
    // so taps during the opening or a blow are ignored.
    if (animStat != (code == TAP_ROLLER ? STEP_TEACHER_ROLL : STEP_TAIKI)) return;
    switch (code) {
      case TAP_WORM:
        return pickUp(ITEM_NO_WORM, {wormHitAreaMC, wormOpMC});
      case TAP_PIKOHAN:
        // The runner with the baton is put in place before the one with the hammer is taken away.
        showStill(mobRunStartBatonMC);
        return pickUp(ITEM_NO_PIKOHAN, {pikohanHitAreaMC, mobRunStartPikohanMC});
      case TAP_ROLLER:
        replace(teacherMC, teacherBackMC);
        // With the roller won the moles have done their part, and the holes stop taking the
        // hammer.
        closeHoles();
        soundControler("SE_ZURUZURU_SHORT_STOP");
        return getItem(ITEM_NO_ROLLER);
      case TAP_MOGURA:
        dismiss({holes[0].mogura, moguraApealMC});
        start({moguraTapMC});
        return soundControler("SE_AWAY");
    }
  }

  // Nothing is accepted while the view scrolls. The hero is tried first. For the hammer, the test
  // of moguraStep has to stand before activeHole(). The worm works on the first hole alone, and
  // the control taken there is handed back in lureFirstMole.
  bool dropped(const ItemMC& item) override {
    if (tileMoveFlg > 0) return false;
    const int itemNo = item.itemNo();
    if (lands(item, shSwipeHitAreaMC)) {
      giveHero(itemNo);
    } else if (itemNo == ITEM_NO_PIKOHAN && moguraStep > 0 && lands(item, activeHole().zone)) {
      whack();
    } else if (itemNo == ITEM_NO_WORM && lands(item, holes[0].zone)) {
      start({holes[0].mogura});
      takeOver(STEP_WORM_HOLL_IN);
    } else {
      return false;
    }
    return true;
  }

  // Refuses to start outside idle. The winning path spends the worm in the first hole, so the last
  // branch depends on getHaveItem still answering true for a used item. A roller that was taken
  // but not given to the hero still leads to ending 3.
  bool goToStartGame() override {
    if (animStat != STEP_TAIKI) return false;
    if (!getHaveItem(ITEM_NO_WORM)) {
      replace(wormOpMC, wormStartMC);
      startRace(shDeokureMC, yokyaDeokureMC);
      beginEnding(BAD_END_DEOKURE_BIRI, 1, STEP_DEOKURE_END);
    } else if (!isRoolerSet) {
      startRace(shEarthMC, yokyaEarthMC);
      beginEnding(BAD_END_EARTH, 3, STEP_EARTH_END);
    } else {
      startRace(shClearMC, yokyaEarthMC);
      beginEnding(CLEAR_END, 5, STEP_CLEAR_END);
    }
    return true;
  }

  void callBackItemGet(int itemNo) override {
    if (itemNo == ITEM_NO_ROLLER) backToIdle();
  }

  // Scrolls called for by a clip end outside idle, when the player must not get the arrows.
  void moveTileEnd() override {
    if (animStat != STEP_TAIKI) moveBtnVisible(false);
  }

  // The clip steers the view: its labels call for the scrolls, so the two stay in step without a
  // timer.
  void followScrolls(const Clip& clip) {
    if (clip.currentLabel() == "MOVE_RIGHT") moveTileRight();
    if (clip.currentLabel() == "MOVE_LEFT") moveTileLeft();
  }

  // Sets the scene that both the opening and a retry must end with, and opens the hammer and the
  // worm to taps.
  void lineUp() {
    dismiss({mobRunOpMC});
    showStill(mobRunStartPikohanMC);
    reveal({pikohanHitAreaMC, wormHitAreaMC});
    mobWhiteMC.stopAll();
  }

  void endOpening() {
    lineUp();
    startBtnVisible(true);
    backToIdle();
    soundControler("SE_RUN_STOP");
  }

  void lureFirstMole() {
    // Leaving 0 is what lets dropped accept the hammer.
    moguraStep = 1;
    moguraTapHitAreaMC.show();
    handBack();
  }

  // The first mole may be showing as its tap or appeal clip, so these are cleared before the blow
  // starts.
  void whack() {
    dismiss({moguraTapHitAreaMC, moguraApealMC});
    rewind({moguraTapMC});
    replace(activeHole().mogura, activeHole().hit);
    takeOver(STEP_MOGURA_HIT);
  }

  void dig() {
    activeHole().sand.playAll();
    soundControler("SE_DIG");
  }

  // The drop used the hammer, so it is given back after each blow, the third included. With
  // moguraStep at 1 or 2 the next mole comes up and control returns. At 3 the teacher comes, and
  // control stays away until ROLL_END or until the roller is taken.
  void endWhack() {
    getItem(ITEM_NO_PIKOHAN);
    soundControler("SE_DIG_STOP");
    if (moguraStep == MOGURA_MAX) {
      start({teacherMC});
      return changeAnimStat(STEP_TEACHER_ROLL);
    }
    ++moguraStep;
    start({activeHole().mogura});
    soundControler("SE_MANPUKU");
    handBack();
  }

  // The roller opens to taps at SEICHI_START and closes at SEICHI_END. If the player misses it,
  // the ground is levelled and the step goes on until ROLL_END rewinds the teacher for another
  // round.
  void watchTeacher() {
    const std::string& label = hear(teacherMC);
    if (label == "SEICHI_END") return levelGround();
    if (label == "ROLL_END") {
      rewind({teacherMC});
      return handBack();
    }
    if (label == "SEICHI_START") rollerHitAreaMC.show();
    keepTap();
  }

  // Starts the moles over at the first hole, so three more blows bring the teacher back. No second
  // worm is needed, because moguraStep goes to 1 and not to 0.
  void levelGround() {
    rollerHitAreaMC.hide();
    for (const Hole& each : holes) rewind({each.sand, each.hit, each.mogura});
    rewind({moguraApealMC});
    start({moguraApealMC});
    moguraTapHitAreaMC.show();
    moguraStep = 1;
    soundControler("SE_HOSI_KIRARI");
  }

  void closeHoles() {
    for (const Hole& each : holes) each.zone.setX(BEYOND_LAST_TILE_X);
  }

  void giveHero(int itemNo) {
    // Moved away first, so the hero takes one item at most. Only the roller leaves the stage in
    // play afterwards.
    shSwipeHitAreaMC.setX(BEYOND_LAST_TILE_X);
    if (itemNo == ITEM_NO_ROLLER) {
      replace(shTaikiMC, shTaikiRollerMC);
      isRoolerSet = true;
      soundControler("SE_DOSU");
    } else if (itemNo == ITEM_NO_WORM) {
      startRace(shWormMC, yokyaWormMC);
      beginEnding(BAD_END_WORM, 2, STEP_WORM_END);
      soundControler("SE_NYORO");
    } else {
      closeHoles();
      startRace(shPikohanMC, yokyaPikohanMC);
      beginEnding(BAD_END_PIKOHAN_BIRI, 4, STEP_PIKOHAN_END);
    }
  }

  void startRace(Clip& hero, Clip& classmate) {
    // One answer picks both the runner's clip and the mob's, so the two match. It is true once the
    // hammer has been taken from the runner, who then has the baton.
    const bool withBaton = getHaveItem(ITEM_NO_PIKOHAN);
    dismiss({shTaikiMC, shTaikiRollerMC, yokyaOpMC, inkyaTaikiMC, capOpMC, mobTaikiMC});
    start({hero, classmate, inkyaStartMC, capStartMC, mobWhiteMC, withBaton ? mobRunStartBatonMC : mobRunStartPikohanMC,
           withBaton ? mobStartBatonMC : mobStartPikohanMC});
    startBtnVisible(false);
  }

  // The scene begins to play when the cover has lifted. Members not named here keep the defaults
  // of Fade.
  static Fade fadeTo(Clip& tableau, int nextStep) {
    return {.tableau = &tableau, .nextStep = nextStep, .play = Fade::Play::AtLifted, .outStep = LIFT_STEP};
  }

  static Fade fadeBetween(Clip& first, Clip& second, int nextStep) {
    Fade how = fadeTo(second, nextStep);
    how.delayFrames = 0;
    // The first scene goes while the cover hides the change. This runs after the function has
    // returned, so first must be a clip that lives on with the stage, as the callers' clips do.
    how.onCovered = [&first] { first.hide(); };
    return how;
  }

  void fadeFromHammer() {
    Fade how = fadeTo(biriEndMC, STEP_PIKOHAN_KEKKA);
    // The sounds of the hammer scene go on under the cover until it is half opaque: at an alpha of
    // 0.4 they are still followed, at 0.6 no longer.
    how.whileCovering = [this] {
      if (fadeMC->alpha() <= HALF_COVERED) hear(shPikohanMC);
    };
    delayCnt = 0;
    fadeStart(how);
  }

  void fadeToEarth() {
    Fade how = fadeTo(earthEndMC, STEP_EARTH_KEKKA);
    // This scene starts under full cover, unlike the other fades here, so it is already under way
    // when the sound comes at the lift.
    how.play = Fade::Play::AtCovered;
    how.onLifted = [this] { soundControler("SE_GYUIN"); };
    fadeStart(how);
  }

  void fadeToSunset() {
    Fade how = fadeBetween(earthEndMC, yuyakeEndMC, STEP_EARTH_KEKKA_AFTER);
    // The sound and the music change wait for the lift, and the music takes 500 milliseconds to
    // fade.
    how.onLifted = [this] {
      soundControler("SE_RUN");
      silenceMusic(MUSIC_FADE_MS);
    };
    fadeStart(how);
  }

  void fadeToGoal() {
    // Stopped before the fade, so the running does not carry on into the goal scene.
    soundControler("SE_AZE_RUN_STOP");
    fadeStart(fadeTo(goalEndMC, STEP_CLEAR_KEKKA));
  }
};

const runtime::ClipClass<STAGE_RUN> registered("STAGE_RUN");

}  // namespace
