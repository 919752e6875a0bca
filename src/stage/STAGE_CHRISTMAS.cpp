/*
 * Plays a two-tile party scene: a roof, where the hero can jump for the star, and a room that
 * holds what he needs for it. Drops change sweaterFlg and isMizutamari, and these decide what the
 * next scroll or tap on the star does. Reaching the roof without the sweater, tapping the star
 * over the puddle or tapping the cake ends the stage badly. runStep waits on the clip of the
 * present step; after the jump the view scrolls back to the room for the final scene.
 */
#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// The Christmas party. The tree has no star, and the hero, who could reach one from the roof, has no sweater.
class STAGE_CHRISTMAS : public STAGE_BASE {
 public:
  STAGE_CHRISTMAS() : STAGE_BASE("CHRISTMAS", ITEM_NO_FUKIN) {}

 private:
  enum Item { ITEM_NO_SWEATER = 1, ITEM_NO_FUKIN };
  enum Tap { TAP_PRESENT = 1, TAP_CLOTH, TAP_STAR = 10, TAP_CAKE, TAP_CHICKEN, TAP_WREATH };
  enum Ending { BAD_END_BURUBURU = 1, BAD_END_SLIP, BAD_END_CAKE };
  enum Tile { ROOF = 1, ROOM };
  enum Sweater { NO_SWEATER = 1, SWEATER_ON };
  // The value plus one is the frame of presentMC, so closed, open and empty must match its frames
  // 1, 2 and 3.
  enum Present { PRESENT_CLOSED, PRESENT_OPEN, PRESENT_EMPTY };
  enum Step {
    STEP_TAIKI = 1,
    STEP_MOVE,
    STEP_MIZUTAMARI_KIERU,
    STEP_CHICKEN_TAP,
    STEP_SH_STEP_UP,
    STEP_BURUBURU_BAD = 100,
    STEP_SLIP_BAD = 200,
    STEP_CAKE_BAD = 300,
    STEP_JUMP = 400,
    STEP_CLEAR_END,
    STEP_CLEAR_END_DELAY
  };

  Clip& shNormal1MC = standing("_shNormal1MC");
  Clip& shNormal2MC = waiting("_shNormal2MC");
  Clip& shChickenTap1MC = waiting("_shChickenTap1MC");
  Clip& shChickenTap2MC = waiting("_shChickenTap2MC");
  Clip& shCakeTap1MC = waiting("_shCakeTap1MC");
  Clip& shCakeTap2MC = waiting("_shCakeTap2MC");
  Clip& shBuruburuMC = waiting("_shBuruburuMC");
  Clip& shStepUpMC = waiting("_shStepUpMC");
  Clip& shFukinAnimMC = waiting("_shFukinAnimMC");
  Clip& shSlipMC = waiting("_shSlipMC");
  Clip& shJumpMC = waiting("_shJumpMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& yokyaNormalMC = picture("_yokyaNormalMC");
  Clip& yokyaCakeMC = waiting("_yokyaCakeMC");
  Clip& meganeNormalMC = picture("_meganeNormalMC");
  Clip& meganeCakeMC = waiting("_meganeCakeMC");
  Clip& heroinNormalMC = picture("_heroinNormalMC");
  Clip& heroinClearMC = waiting("_heroinClearMC");
  Clip& chickenTapMC = standing("_chickenTapMC");
  Clip& cakeTapMC = standing("_cakeTapMC");
  Clip& presentMC = picture("_presentMC");
  Clip& mowaStarMC = idling("_mowaStarMC");
  Clip& starSkyMC = idling("_starSkyMC");
  Clip& treeStarMC = waiting("_treeStarMC");
  Clip& leaseMC = standing("_leaseMC");
  Clip& fukinMC = picture("_fukinMC");
  Clip& fukinAnimMC = waiting("_fukinAnimMC");
  Clip& mizutamariNormalMC = picture("_mizutamariNormalMC");
  Clip& mizutamariKieruMC = waiting("_mizutamariKieruMC");
  Clip& clearEndMC = waiting("_clearEndMC");
  Clip& presentHitAreaMC = tapArea("_presentHitAreaMC", TAP_PRESENT);
  Clip& fukinHitAreaMC = tapArea("_fukinHitAreaMC", TAP_CLOTH);
  Clip& shSwipeHitAreaMC = dropZone("_shSwipeHitAreaMC");
  Clip& mizutamariSwipeHitAreaMC = dropZone("_mizutamariSwipeHitAreaMC");

  Sweater sweaterFlg = NO_SWEATER;
  Present presentFlg = PRESENT_CLOSED;
  bool isMizutamari = true;

  void _start() override {
    for (const char* scenery : {"_kemuriMC", "_danroFireMC", "_treeMC"}) idling(scenery);
    for (const char* furniture : {"_tableMC", "_chairMC"}) picture(furniture);
    tapArea("_starHitAreaMC", TAP_STAR);
    tapArea("_cakeHitAreaMC", TAP_CAKE);
    tapArea("_chickenHitAreaMC", TAP_CHICKEN);
    tapArea("_leaseHitAreaMC", TAP_WREATH);
  }

  void runStep() override {
    switch (animStat) {
      case STEP_TAIKI:
        if (tileMoveFlg > 0) followScroll();
        break;
      case STEP_MOVE:
        if (tileMoveFlg == 0) changeAnimStat(STEP_TAIKI);
        break;
      case STEP_SH_STEP_UP:
        if (finished(shStepUpMC)) backToIdle();
        break;
      case STEP_MIZUTAMARI_KIERU:
        hear(fukinAnimMC);
        if (shFukinAnimMC.atLastFrame()) finishWiping();
        break;
      case STEP_CHICKEN_TAP:
        hear(chickenTapMC);
        if (!shChickenTap().atLastFrame()) break;
        rewind({shChickenTap()});
        backToIdle();
        break;
      case STEP_BURUBURU_BAD:
        if (finished(shBuruburuMC)) gotoResult("BAD1");
        break;
      case STEP_SLIP_BAD:
        if (finished(shSlipMC)) gotoResult("BAD2");
        break;
      case STEP_CAKE_BAD:
        hear(cakeTapMC);
        if (reached(yokyaCakeMC, "RESULT_START")) gotoResult("BAD3");
        break;
      case STEP_JUMP:
        if (shJumpMC.currentLabel() == "SE_HOSI_KIRARI") starSkyMC.hide();
        if (reached(shJumpMC, "JUMP_END")) bringStarDown();
        break;
      case STEP_CLEAR_END:
        hear(heroinClearMC);
        if (reached(shClearMC, "FADE_START")) fadeStart({.tableau = &clearEndMC, .nextStep = STEP_CLEAR_END_DELAY});
        break;
      case STEP_CLEAR_END_DELAY:
        if (waited(3)) gotoResult("CLEAR1");
        break;
    }
  }

  void tapped(int code) override {
    switch (code) {
      case TAP_PRESENT:
        return unpackPresent();
      case TAP_CLOTH:
        return pickUp(ITEM_NO_FUKIN, {fukinHitAreaMC, fukinMC});
      case TAP_STAR:
        return isMizutamari ? slip() : jump();
      case TAP_CAKE:
        return dropCake();
      case TAP_CHICKEN:
        start({shChickenTap(), chickenTapMC});
        return leaveIdle(STEP_CHICKEN_TAP);
      case TAP_WREATH:
        // A tap while the wreath still swings starts the clip again without a second bell.
        if (!leaseMC.isPlaying()) soundControler("SE_BELL");
        return start({leaseMC});
    }
  }

  bool dropped(const ItemMC& item) override {
    // The stage has two items, so whatever is not the sweater is the cloth, and each fits just its
    // own zone.
    const bool isSweater = item.itemNo() == ITEM_NO_SWEATER;
    Clip& zone = isSweater ? shSwipeHitAreaMC : mizutamariSwipeHitAreaMC;
    if (!lands(item, zone)) return false;
    park(zone);
    isSweater ? putSweaterOn() : wipePuddle();
    return true;
  }

  void moveTileEnd() override {
    // On the roof the arrows go when he has no sweater, since followScroll has by then begun the
    // shivering ending; in the room they go only after the jump, which ends the stage with
    // CLEAR_END.
    if (tileNowNo == ROOF ? sweaterFlg == NO_SWEATER : badEndNo == CLEAR_END) moveBtnVisible(false);
  }

  Clip& shChickenTap() { return sweaterFlg == SWEATER_ON ? shChickenTap2MC : shChickenTap1MC; }

  // tileNowNo is read as the tile being scrolled to. Going to the room needs only a wait in
  // STEP_MOVE, while going to the roof plays the step up or, without the sweater, the losing
  // ending.
  void followScroll() {
    if (tileNowNo == ROOM) {
      changeAnimStat(STEP_MOVE);
    } else if (sweaterFlg == SWEATER_ON) {
      start({shStepUpMC});
      changeAnimStat(STEP_SH_STEP_UP);
    } else {
      start({shBuruburuMC});
      beginEnding(BAD_END_BURUBURU, 1, STEP_BURUBURU_BAD);
    }
  }

  // The first tap takes the flag from 0 to 1 and shows frame 2, the open box; the second takes it
  // to 2, shows frame 3 and hands over the sweater.
  void unpackPresent() {
    presentFlg = presentFlg == PRESENT_CLOSED ? PRESENT_OPEN : PRESENT_EMPTY;
    mcStop(presentMC, presentFlg + 1);
    presentFlg == PRESENT_OPEN ? soundControler("SE_KAMIBAKO_OPEN") : pickUp(ITEM_NO_SWEATER, {presentHitAreaMC});
  }

  void putSweaterOn() {
    sweaterFlg = SWEATER_ON;
    replace(shNormal1MC, shNormal2MC);
    soundControler("SE_HUKU_MEKURU");
  }

  void wipePuddle() {
    // shStepUpMC holds the hero on the roof between actions, so it has to make way for the wiping
    // clip. finishWiping brings it back with show and not with start, which followScroll uses to
    // play the climb.
    conceal({shStepUpMC, mizutamariNormalMC});
    start({shFukinAnimMC, mizutamariKieruMC, fukinAnimMC});
    leaveIdle(STEP_MIZUTAMARI_KIERU);
  }

  void finishWiping() {
    dismiss({shFukinAnimMC, mizutamariKieruMC, fukinAnimMC});
    shStepUpMC.show();
    isMizutamari = false;
    backToIdle();
  }

  void slip() {
    replace(shStepUpMC, shSlipMC);
    beginEnding(BAD_END_SLIP, 2, STEP_SLIP_BAD);
  }

  void dropCake() {
    // The standing pose in the room depends on the sweater, so the same test has to choose both
    // the clip to remove and the one to play.
    sweaterFlg == SWEATER_ON ? replace(shNormal2MC, shCakeTap2MC) : replace(shNormal1MC, shCakeTap1MC);
    replace(yokyaNormalMC, yokyaCakeMC);
    replace(meganeNormalMC, meganeCakeMC);
    start({cakeTapMC});
    beginEnding(BAD_END_CAKE, 3, STEP_CAKE_BAD);
  }

  void jump() {
    replace(shStepUpMC, shJumpMC);
    dismiss({mowaStarMC});
    beginEnding(CLEAR_END, 4, STEP_JUMP);
  }

  void bringStarDown() {
    // Only the sweater pose can be waiting in the room now, because going to the roof without the
    // sweater ends the stage.
    replace(shNormal2MC, shClearMC);
    replace(heroinNormalMC, heroinClearMC);
    treeStarMC.playAll();
    // animStat is STEP_JUMP here, so runStep does not pass this scroll to followScroll as it would
    // in STEP_TAIKI.
    moveTileDown();
    changeAnimStat(STEP_CLEAR_END);
  }
};

const runtime::ClipClass<STAGE_CHRISTMAS> registered("STAGE_CHRISTMAS");

}  // namespace
