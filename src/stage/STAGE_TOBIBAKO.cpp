/*
 * Runs a puzzle in which the player collects box sections, drops them on the vaulting box and then
 * lets the hero jump. Taps and drops act at once; whatever takes time becomes a step in animStat,
 * which runStep polls until a clip ends, a label arrives or a wait is over. The height in
 * tobibakoFlg ties it together: it picks the hero, box and drop-zone clips by name and decides
 * between the crash and the clear ending. The curtain and teacher steps hide the buttons and
 * return to STEP_TAIKI, while the ending steps lead on to a result.
 */
#include <utility>

#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// The vaulting box is far too low for the hero. Four spare sections are hidden about the gymnasium.
class STAGE_TOBIBAKO : public STAGE_BASE {
 public:
  STAGE_TOBIBAKO() : STAGE_BASE("TOBIBAKO", ITEM_NO_TOBIBAKO) {}

 private:
  enum Item { ITEM_NO_TOBIBAKO = 1 };
  enum Tap {
    TAP_CARTAIN_SECTION = 1,
    TAP_TEACHER_SECTION,
    TAP_BASKET_SECTION,
    TAP_MAT_SECTION,
    TAP_TOBIRA = 100,
    TAP_CARTAIN,
    TAP_BELL
  };
  enum Ending { BAD_END_CRASH = 1 };
  enum Step {
    STEP_TAIKI = 1,
    STEP_CARTAIN_MOVE,
    STEP_TEACHER_MOVE,
    STEP_JUMP_DELAY,
    STEP_CRASH = 100,
    STEP_CRASH_SHOGEKI,
    STEP_CRASH_END,
    STEP_CLEAR = 300
  };
  enum Pan { PAN_NONE, PAN_UP, PAN_DOWN };
  // The height goes 10, 15, 20, 25, 30, so four sections are needed, one from each hiding place.
  static constexpr int TOBIBAKO_START_NUM = 10, TOBIBAKO_ONE_SET_NUM = 5, TOBIBAKO_CLEAR_NUM = 30;
  static constexpr double MOVE_X = 25.6, MOVE_Y = 40;
  static constexpr double CRASH_DELAY_SECONDS = 1.2, CLEAR_DELAY_SECONDS = 1.6, SHOGEKI_SECONDS = 1.2;

  Clip& shJump25MC = waiting("_shJump25MC");
  Clip& shJump30MC = waiting("_shJump30MC");
  Clip& shBadEndMC = waiting("_shBadEndMC");
  Clip& teacherComeIn1MC = waiting("_teacherComeIn1MC");
  Clip& teacherComeIn2MC = waiting("_teacherComeIn2MC");
  Clip& teacherClearMC = waiting("_teacherClearMC");
  Clip& tobiraMC = picture("_tobiraMC");
  Clip& cartainMC = standing("_cartainMC");
  Clip& cartainTobibakoMC = picture("_cartainTobibakoMC");
  Clip& matMC = picture("_matMC");
  Clip& basketGoalMC = picture("_basketGoalMC");
  Clip& bellNormalMC = picture("_bellNormalMC");
  Clip& bellAnimMC = waiting("_bellAnimMC");
  // Hidden until uncoverSection shows it, once the curtain has finished moving.
  Clip& cartainTobibakoHitAreaMC = hidden(tapArea("_cartainTobibakoHitAreaMC", TAP_CARTAIN_SECTION));
  Clip& teacherTobibakoHitAreaMC = hidden(tapArea("_teacherTobibakoHitAreaMC", TAP_TEACHER_SECTION));
  Clip& basketGoalTobibakoHitAreaMC = tapArea("_basketGoalTobibakoHitAreaMC", TAP_BASKET_SECTION);
  Clip& matTobibakoHitAreaMC = tapArea("_matTobibakoHitAreaMC", TAP_MAT_SECTION);
  Clip& cartainHitAreaMC = tapArea("_cartainHitAreaMC", TAP_CARTAIN);
  Clip& bellHitAreaMC = tapArea("_bellHitAreaMC", TAP_BELL);

  // teacherComeInFlg is 1 until the teacher is robbed and 2 from then on. followedFrame starts at
  // 0, so frame 1 of the vault clip counts as new.
  int tobibakoFlg = TOBIBAKO_START_NUM, teacherComeInFlg = 1, followedFrame = 0;
  bool moveFlg_X = false;
  Pan moveFlg_Y = PAN_NONE;

  Clip& hero() const { return clip("_shJump" + std::to_string(tobibakoFlg) + "MC"); }
  Clip& box() const { return clip("_tobibako" + std::to_string(tobibakoFlg) + "MC"); }
  Clip& walk() const { return teacherComeInFlg == 1 ? teacherComeIn1MC : teacherComeIn2MC; }
  static std::string zoneName(int height) { return "_tobibako" + std::to_string(height) + "SwipeHitAreaMC"; }
  bool isTallEnough() const { return tobibakoFlg >= TOBIBAKO_CLEAR_NUM; }

  void _start() override {
    standing("_haikeiAnimMC");
    standing("_shJump10MC");
    waiting("_shJump15MC");
    waiting("_shJump20MC");
    picture("_tobibako10MC");
    // Runs for 10, 15, 20 and 25. Each of these heights gets a drop zone, and the box one size up
    // is set up but kept hidden until dropped starts it.
    for (int height = TOBIBAKO_START_NUM; height < TOBIBAKO_CLEAR_NUM; height += TOBIBAKO_ONE_SET_NUM) {
      dropZone(zoneName(height));
      hidden(picture("_tobibako" + std::to_string(height + TOBIBAKO_ONE_SET_NUM) + "MC"));
    }
    tapArea("_tobiraHitAreaMC", TAP_TOBIRA);
    setStartBtnBmp("JUMP_START_BTN");
  }

  void runStep() override {
    switch (animStat) {
      case STEP_CARTAIN_MOVE:
        if (finished(cartainMC)) uncoverSection();
        break;
      case STEP_TEACHER_MOVE:
        followTeacher();
        keepTap();
        break;
      case STEP_JUMP_DELAY:
        // Both waits are longer than a second, so the SE_FUE cue at delayCnt == fps() comes before
        // the vault, by about 0.2 seconds for a crash and 0.6 for a clear.
        if (waited(isTallEnough() ? CLEAR_DELAY_SECONDS : CRASH_DELAY_SECONDS)) vault();
        if (delayCnt == fps()) soundControler("SE_FUE");
        break;
      case STEP_CRASH:
        if (finished(hero())) crash();
        break;
      case STEP_CRASH_SHOGEKI:
        shakeAnimLoop();
        if (waited(SHOGEKI_SECONDS)) lookForHero();
        break;
      case STEP_CRASH_END:
        if (reached(shBadEndMC, "RESULT_START")) gotoResult("BAD1");
        break;
      case STEP_CLEAR:
        followVault();
        break;
    }
  }

  void tapped(int code) override {
    if (code == TAP_CARTAIN_SECTION) pickUp(ITEM_NO_TOBIBAKO, {cartainTobibakoMC, cartainTobibakoHitAreaMC});
    if (code == TAP_TEACHER_SECTION) robTeacher();
    if (code == TAP_BASKET_SECTION) takeSection(basketGoalMC, basketGoalTobibakoHitAreaMC);
    if (code == TAP_MAT_SECTION) takeSection(matMC, matTobibakoHitAreaMC);
    if (code == TAP_TOBIRA) swingLockerDoor();
    // The curtain's step would abandon the teacher in the middle of his walk.
    if (code == TAP_CARTAIN && animStat == STEP_TAIKI) openCurtain();
    if (code == TAP_BELL) ringBell();
  }

  bool dropped(const ItemMC& item) override {
    if (isTallEnough()) return false;
    // Only the zone of the present height takes a section. A drop elsewhere returns false and
    // changes nothing.
    Clip& zone = clip(zoneName(tobibakoFlg));
    if (!lands(item, zone)) return false;
    park(zone);
    // hero() and box() build their names from the height, so the old pair must go before the
    // height rises. From 20, this hides _shJump20MC and _tobibako20MC and then brings in the pair
    // for 25. At 30 the still is shJump25MC once more, and shJump30MC waits for vault.
    dismiss({hero(), box()});
    tobibakoFlg += TOBIBAKO_ONE_SET_NUM;
    showStill(isTallEnough() ? shJump25MC : hero());
    start({box()});
    soundControler("SE_KUMITATE");
    return true;
  }

  bool goToStartGame() override {
    // Refused while the curtain or the teacher moves, during an ending and while tileMoveFlg is
    // above 0. After that, a height of 30 gives the clear ending and 25 or less the crash.
    if (animStat != STEP_TAIKI || tileMoveFlg > 0) return false;
    isTallEnough() ? beginEnding(CLEAR_END, 2, STEP_JUMP_DELAY) : beginEnding(BAD_END_CRASH, 1, STEP_JUMP_DELAY);
    return true;
  }

  void showButtons(bool visible) {
    moveBtnVisible(visible);
    startBtnVisible(visible);
  }

  void takeSection(Clip& place, Clip& area) {
    pickUp(ITEM_NO_TOBIBAKO, {area});
    mcStop(place, 2);
  }

  void swingLockerDoor() {
    // The door keeps no flag: frame 1 is shut, frame 2 is open, and the frame shown is the state.
    const bool shut = tobiraMC.currentFrame() == 1;
    mcStop(tobiraMC, shut ? 2 : 1);
    soundControler(shut ? "SE_LOCKER_OPEN" : "SE_LOCKER_CLOSE");
  }

  void openCurtain() {
    // Nothing shows this area again, so the curtain opens only once.
    cartainHitAreaMC.hide();
    start({cartainMC});
    showButtons(false);
    soundControler("SE_CURTAIN");
    changeAnimStat(STEP_CARTAIN_MOVE);
  }

  void uncoverSection() {
    cartainTobibakoHitAreaMC.show();
    showButtons(true);
    soundControler("SE_CURTAIN_STOP");
    changeAnimStat(STEP_TAIKI);
  }

  void ringBell() {
    // The bell's area stays away until MOVE_END, so a second ring cannot start another walk on top
    // of this one.
    dismiss({bellHitAreaMC, bellNormalMC});
    start({bellAnimMC, walk()});
    showButtons(false);
    soundControler("SE_ALERT");
    changeAnimStat(STEP_TEACHER_MOVE);
  }

  void followTeacher() {
    const std::string label = hear(walk());
    // The labels of the walk clip set the pace. The section can be taken between GET_CHANCE_START
    // and GET_CHANCE_END, and MOVE_END rewinds the walk for the next ring and returns to idle.
    if (label == "SE_ALERT_STOP") {
      rewind({bellAnimMC});
      bellNormalMC.show();
    }
    if (label == "GET_CHANCE_START") teacherTobibakoHitAreaMC.show();
    if (label == "GET_CHANCE_END") teacherTobibakoHitAreaMC.hide();
    if (label != "MOVE_END") return;
    rewind({walk()});
    showButtons(true);
    bellHitAreaMC.show();
    changeAnimStat(STEP_TAIKI);
  }

  void robTeacher() {
    pickUp(ITEM_NO_TOBIBAKO, {teacherTobibakoHitAreaMC, teacherComeIn1MC});
    // From here on walk() returns the second clip, so followTeacher listens to that one, now and
    // on later rings. It starts from the frame the first clip had reached, so the teacher walks on
    // from the same place.
    teacherComeInFlg = 2;
    mcStop(teacherComeIn2MC, teacherComeIn1MC.currentFrame());
    start({teacherComeIn2MC});
  }

  // The stuck hero and the teacher show themselves when their moment comes.
  void vault() {
    // Both endings share STEP_JUMP_DELAY, so the ending number is what tells them apart here.
    if (badEndNo == BAD_END_CRASH) {
      start({hero()});
      shBadEndMC.playAll();
      return changeAnimStat(STEP_CRASH);
    }
    replace(shJump25MC, shJump30MC);
    teacherClearMC.playAll();
    soundControler("SE_CHAR_TAP");
    changeAnimStat(STEP_CLEAR);
  }

  void crash() {
    startShakeScreen();
    soundControler("SE_SHOGEKI");
    hero().hide();
    // The bad-end clip is held still while the screen shakes. lookForHero plays it on after the
    // 1.2 seconds.
    shBadEndMC.stopAll();
    beginWait(STEP_CRASH_SHOGEKI);
  }

  void lookForHero() {
    moveTileRight();
    shBadEndMC.playAll();
    changeAnimStat(STEP_CRASH_END);
  }

  void followVault() {
    // After a popup the same frame comes round again, and the view must not run ahead of the hero.
    if (std::exchange(followedFrame, shJump30MC.currentFrame()) == shJump30MC.currentFrame()) return;
    const std::string& label = hear(shJump30MC);
    // Labels are handled before the shift, so the frame of MOVE_START already moves the stage and
    // that of MOVE_END does not. Ten panning frames change x by -256. PAN_UP adds 40 to y on each
    // new frame, and PAN_DOWN takes 40 away.
    if (label == "MOVE_START" || label == "MOVE_END") moveFlg_X = label == "MOVE_START";
    if (label == "MOVE_START") moveFlg_Y = PAN_UP;
    if (label == "MOVE_DOWN_START_Y") moveFlg_Y = PAN_DOWN;
    if (label == "MOVE_UP_END_Y" || label == "MOVE_END") moveFlg_Y = PAN_NONE;
    if (label == "RESULT_START") gotoResult("CLEAR1");
    if (moveFlg_X) setX(x() - MOVE_X);
    if (moveFlg_Y != PAN_NONE) setY(y() + (moveFlg_Y == PAN_UP ? MOVE_Y : -MOVE_Y));
  }
};

const runtime::ClipClass<STAGE_TOBIBAKO> registered("STAGE_TOBIBAKO");

}  // namespace
