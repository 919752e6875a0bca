/*
 * Runs a stage in two rooms, one above the other, where the start button launches the hero and
 * netSetFlg decides whether he is caught. To win, the player fixes the hooks, rolls the machine
 * aside to uncover the way up, takes the net from the rafters and hangs it. Pressing start only
 * prepares the chosen ending; jump() sets it going after a delay. Tapping the ball ends the stage
 * without the start button. animStat carries the flow, while the flags remember what has been set
 * up between steps.
 */
#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// The vertical jump. The hero jumps far too well, and only a net from the rafters keeps him on the planet.
class STAGE_JUMP : public STAGE_BASE {
 public:
  STAGE_JUMP() : STAGE_BASE("JUMP", ITEM_NO_HOOK) {}

 private:
  enum Item { ITEM_NO_NET = 1, ITEM_NO_HOOK };
  enum Tap { TAP_NET = 1, TAP_BALL = 4, TAP_MACHINE };
  enum Ending { BAD_END_BALL = 1, BAD_END_UNIV };
  enum Step {
    STEP_TAIKI = 1,
    STEP_MACHINE_MOVE,
    STEP_MACHINE_MOVE_BACK,
    STEP_JUMP_DELAY,
    STEP_BALL_BAD = 100,
    STEP_UNIV_BAD = 200,
    STEP_CLEAR = 300
  };
  static constexpr int TILE_RAFTERS = 1;
  static constexpr int ROLL_BACK_HEAD_START = 18;
  // ROOM_SPEED is added to y once per frame, not per second.
  static constexpr double JUMP_DELAY_SECONDS = 1.2, ROOM_SPEED = 150;

  Clip& shTaikiMC = idling("_shTaikiMC");
  Clip& shBallMC = waiting("_shBallMC");
  Clip& shUnivMC = waiting("_shUnivMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& teacherMC = waiting("_teacherMC");
  Clip& tegataMC = waiting("_tegataMC");
  Clip& ufoMC = waiting("_ufoMC");
  Clip& haikeiAnimMC = standing("_haikeiAnimMC");
  Clip& hashiraMC = standing("_hashiraMC");
  Clip& netMC = picture("_hashiraMC._netMC");
  Clip& hookSideMC = picture("_hookSideMC");
  Clip& netSideMC = waiting("_netSideMC");
  Clip& machineNormalMC = picture("_machineNormalMC");
  Clip& machineAnimMC = waiting("_machineAnimMC");
  Clip& machineBackAnimMC = waiting("_machineBackAnimMC");
  Clip& dummyUpButton = hidden(picture("_dummyUpButton"));
  Clip& hookSwipeHitAreaMC = dropZone("_hookSwipeHitAreaMC");
  Clip& netSwipeLeftHitAreaMC = dropZone("_netSwipeLeftHitAreaMC");
  Clip& netSwipeRightHitAreaMC = dropZone("_netSwipeRightHitAreaMC");
  Clip& netHitAreaMC = tapArea("_netHitAreaMC", TAP_NET);
  Clip& machineHitAreaMC = tapArea("_machineHitAreaMC", TAP_MACHINE);

  // machineMoveEndFlg is true only while the machine stands aside. haikeiFlg is true between the
  // two ROOM_MOVE labels.
  bool hookSetFlg = false, netSetFlg = false, machineMoveEndFlg = false, haikeiFlg = false;

  void _start() override {
    tapArea("_ballHitAreaMC", TAP_BALL);
    setStartBtnBmp("JUMP_START_BTN");
    moveBtnVisible(false);
    // The hook is in hand from the start, so the net is the only item to be found.
    getNoPopItem(ITEM_NO_HOOK);
  }

  void runStep() override {
    switch (animStat) {
      case STEP_MACHINE_MOVE:
        if (finished(machineAnimMC)) uncoverArrow();
        break;
      case STEP_MACHINE_MOVE_BACK:
        if (!finished(machineBackAnimMC)) break;
        // The wait after the machine's return begins at 18 frames instead of zero, which makes it
        // that much shorter than after a plain start.
        delayCnt = ROLL_BACK_HEAD_START;
        changeAnimStat(STEP_JUMP_DELAY);
        break;
      case STEP_JUMP_DELAY:
        if (waited(JUMP_DELAY_SECONDS)) jump();
        // The whistle sounds when the count equals one second of frames, about 0.2 seconds before
        // the 1.2 second delay runs out.
        if (delayCnt == fps()) soundControler("SE_FUE");
        break;
      case STEP_BALL_BAD:
        if (hear(hashiraMC) == "TILE_MOVE") moveTileDown();
        if (hashiraMC.currentLabel() == "BALL_CLUSH") soundControler("SE_GON");
        if (reached(shBallMC, "RESULT_START")) gotoResult("BAD1");
        break;
      case STEP_UNIV_BAD:
        leaveRoomBehind();
        if (reached(shUnivMC, "RESULT_START")) gotoResult("BAD2");
        break;
      case STEP_CLEAR:
        if (shClearMC.currentLabel() == "HAND_STAMP") soundControler("SE_TATAKU");
        if (reached(shClearMC, "RESULT_START")) gotoResult("CLEAR1");
        break;
    }
  }

  void tapped(int code) override {
    if (code == TAP_NET) pickUp(ITEM_NO_NET, {netMC, netHitAreaMC});
    if (code == TAP_BALL) dropBall();
    if (code == TAP_MACHINE) rollMachineAside();
  }

  bool dropped(const ItemMC& item) override {
    if (item.itemNo() == ITEM_NO_HOOK) {
      if (!lands(item, hookSwipeHitAreaMC)) return false;
      fixHooks();
    } else {
      // The net needs the hooks in place first. Either side's zone accepts it, and a refused drop
      // changes nothing.
      if (!hookSetFlg || !(lands(item, netSwipeLeftHitAreaMC) || lands(item, netSwipeRightHitAreaMC))) return false;
      hangNet();
    }
    soundControler("SE_PAKA");
    return true;
  }

  void moveTileEnd() override {
    // Reaching the rafters resets the machine below, so its flag is false again by the time he
    // comes down.
    if (tileNowNo == TILE_RAFTERS) return putMachineBack();
    moveBtnVisible(false);
    // Back on the floor the arrow is covered again, and the machine has to be rolled aside anew
    // for another trip up.
    machineHitAreaMC.show();
    if (animStat == STEP_BALL_BAD) startBtnVisible(false);
  }

  bool goToStartGame() override {
    // Start is refused while the machine rolls, during an ending and while the view scrolls, so
    // the two preparations can rely on an idle hero.
    if (animStat != STEP_TAIKI || tileMoveFlg > 0) return false;
    dismiss({shTaikiMC});
    netSetFlg ? prepareSafeJump() : prepareLaunch();
    return true;
  }

  void rollMachineAside() {
    dismiss({machineNormalMC, machineHitAreaMC});
    // The dummy button stands in for the arrow while the machine moves, and uncoverArrow swaps it
    // for the real one.
    start({machineAnimMC, dummyUpButton});
    startBtnVisible(false);
    soundControler("SE_GARAGARA");
    changeAnimStat(STEP_MACHINE_MOVE);
  }

  void uncoverArrow() {
    dummyUpButton.hide();
    moveBtnVisible(true);
    startBtnVisible(true);
    soundControler("SE_GARAGARA_STOP");
    machineMoveEndFlg = true;
    changeAnimStat(STEP_TAIKI);
  }

  void putMachineBack() {
    rewind({machineAnimMC});
    start({machineNormalMC});
    machineMoveEndFlg = false;
  }

  void dropBall() {
    start({hashiraMC});
    replace(shTaikiMC, shBallMC);
    soundControler("SE_PAKA");
    startBtnVisible(false);
    // The fall begins up in the rafters view; the column's TILE_MOVE label then brings the view
    // down to the hero.
    beginEnding(BAD_END_BALL, 2, STEP_BALL_BAD);
  }

  void fixHooks() {
    park(hookSwipeHitAreaMC);
    mcStop(hookSideMC, 2);
    hookSetFlg = true;
  }

  void hangNet() {
    // Both zones are retired whichever one took the net, since the single net covers both sides.
    park(netSwipeLeftHitAreaMC);
    park(netSwipeRightHitAreaMC);
    netSideMC.show();
    netSetFlg = true;
  }

  void prepareSafeJump() {
    reveal({shClearMC, teacherMC});
    // With the machine aside, its return trip is played first and the jump delay follows. With the
    // machine in place the delay starts directly.
    beginEnding(CLEAR_END, 3, machineMoveEndFlg ? STEP_MACHINE_MOVE_BACK : STEP_JUMP_DELAY);
    if (!machineMoveEndFlg) return;
    replace(machineAnimMC, machineBackAnimMC);
    soundControler("SE_GARAGARA");
  }

  void prepareLaunch() {
    reveal({shUnivMC, ufoMC});
    beginEnding(BAD_END_UNIV, 1, STEP_JUMP_DELAY);
  }

  void jump() {
    // badEndNo was set by beginEnding when start was pressed, so one delay step serves both
    // outcomes.
    if (badEndNo == BAD_END_UNIV) {
      start({ufoMC, shUnivMC, haikeiAnimMC});
      return changeAnimStat(STEP_UNIV_BAD);
    }
    start({shClearMC, teacherMC, netSideMC});
    // The handprint shows itself when the hand lands.
    tegataMC.playAll();
    changeAnimStat(STEP_CLEAR);
  }

  void leaveRoomBehind() {
    const std::string& label = hear(haikeiAnimMC);
    // The label is handled before the move, so the start frame already shifts the fixtures and the
    // end frame does not. Three frames from the start label on would add 450 to y.
    if (label == "ROOM_MOVE_START") haikeiFlg = true;
    if (label == "ROOM_MOVE_END") haikeiFlg = false;
    if (!haikeiFlg) return;
    for (Clip* fixture : {&machineAnimMC, &machineNormalMC, &hookSideMC}) fixture->setY(fixture->y() + ROOM_SPEED);
  }
};

const runtime::ClipClass<STAGE_JUMP> registered("STAGE_JUMP");

}  // namespace
