/*
 * Plays a prison escape that turns on one variable, isOihagi, which records how far the guard has
 * been dealt with. Turning the camera, hypnotising the guard and putting on his uniform each move
 * it on, and hero() and openDoor read it to choose the hero's clips and the ending. Longer scenes
 * set a step, and runStep goes on when the clip of that step ends or reaches its label. The hole
 * and the door can be tried early in the plan, but only the door in uniform clears the stage.
 */
#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// The prison break. The only way out is through the front gate, in the guard's own uniform.
class STAGE_DATUGOKU : public STAGE_BASE {
 public:
  STAGE_DATUGOKU() : STAGE_BASE("DATUGOKU", ITEM_NO_FUKU) {}

 private:
  enum Item { ITEM_NO_GOEN = 1, ITEM_NO_ITO, ITEM_NO_SAIMIN, ITEM_NO_FUKU };
  enum Tap { TAP_COIN = 1, TAP_THREAD, TAP_DOOR, TAP_CAMERA, TAP_HOLE, TAP_GUARD };
  enum Ending { BAD_END_HOLL = 1, BAD_END_ORI, BAD_END_SOTO };
  enum Sticker { STICKER_HOLE = 1, STICKER_DOOR, STICKER_YARD, STICKER_STRIPPED, STICKER_FREE };
  // The values are stages of one plan, and only IN_UNIFORM changes the hero's clothes; openDoor
  // treats the two in the middle alike.
  enum Disguise { WATCHED, CAMERA_TURNED, GUARD_HYPNOTISED, IN_UNIFORM };
  enum Step {
    STEP_TAIKI = 1,
    STEP_OP,
    STEP_MOVE,
    STEP_TOBIRA_OPEN,
    STEP_CAMERA_MOVE,
    STEP_SAIMIN,
    STEP_HOLL_BAD = 100,
    STEP_HOLL_KEKKA,
    STEP_ORI_BAD = 200,
    STEP_SOTO_BAD = 300,
    STEP_SOTO_KEKKA,
    STEP_CLEAR = 400,
    STEP_CLEAR_KEKKA
  };

  /// The hero's clips in one set of clothes.
  struct Hero {
    // Both sets must be filled in the same order, because hero() swaps one for the other and its
    // callers use the same members.
    Clip &shTaikiMC, &shHollMC, &shTobiraOpenMC, &shDatugokuMC, &hollEndShMC;
  };
  // In stripes the waiting pose is the opening clip itself, held at its end by leaveHeroBehind.
  const Hero inStripes{idling("_shOpMC"), waiting("_shHollNormalMC"), waiting("_shTobiraOpenNormalMC"),
                       waiting("_shDatugokuNormalMC"), waiting("_hollEndMC._shShujinMC")};
  const Hero inUniform{waiting("_shTaikiKeimukanMC"), waiting("_shHollKeimukanMC"), waiting("_shTobiraOpenKeimukanMC"),
                       waiting("_shDatugokuKeimukanMC"), waiting("_hollEndMC._shKeimukanMC")};
  Clip& shOriBadMC = waiting("_shOriBadMC");
  Clip& yokyaOpMC = idling("_yokyaOpMC");
  Clip& meganeOpMC = idling("_meganeOpMC");
  Clip& prisonerNormalMC = idling("_prisonerNormalMC");
  Clip& prisonerCatchedMC = waiting("_prisonerCatchedMC");
  Clip& prisonerSaiminMC = waiting("_prisonerSaiminMC");
  Clip& keimukanCatchOtherMC = standing("_keimukanCatchOtherMC");
  Clip& keimukanSaiminMC = waiting("_keimukanSaiminMC");
  Clip& keimukanOihagiMC = waiting("_keimukanOihagiMC");
  Clip& keimukanCatchShMC = waiting("_keimukanCatchShMC");
  Clip& kanshiCameraMC = picture("_kanshiCameraMC");
  Clip& goenMC = picture("_goenMC");
  Clip& fukuHangerMC = picture("_fukuHangerMC");
  Clip& tobiraNormalMC = picture("_tobiraNormalMC");
  Clip& tobiraOpenMC = waiting("_tobiraOpenMC");
  Clip& tobiraOpenedMC = waiting("_tobiraOpenedMC");
  Clip& tetugosiOpMC = picture("_tetugosiOpMC");
  Clip& tetugosiHollMC = waiting("_tetugosiHollMC");
  Clip& tetugosiTobiraOpenMC = waiting("_tetugosiTobiraOpenMC");
  Clip& tetugosiTobiraOpenedMC = waiting("_tetugosiTobiraOpenedMC");
  Clip& hollEndMC = waiting("_hollEndMC");
  Clip& lightMC = picture("_hollEndMC._lightMC");
  Clip& sotoBadEndMC = waiting("_sotoBadEndMC");
  Clip& clearEndMC = waiting("_clearEndMC");
  Clip& goenHitAreaMC = tapArea("_goenHitAreaMC", TAP_COIN);
  Clip& itoHitAreaMC = tapArea("_itoHitAreaMC", TAP_THREAD);
  Clip& tobiraHitAreaMC = tapArea("_tobiraHitAreaMC", TAP_DOOR);
  Clip& cameraHitAreaMC = tapArea("_cameraHitAreaMC", TAP_CAMERA);
  Clip& hollHitAreaMC = tapArea("_hollHitAreaMC", TAP_HOLE);
  Clip& oihagiHitAreaMC = hidden(tapArea("_oihagiHitAreaMC", TAP_GUARD));
  Clip& keimukanSwipeHitAreaMC = dropZone("_keimukanSwipeHitAreaMC");
  Clip& shSwipeHitAreaMC = dropZone("_shSwipeHitAreaMC");

  Disguise isOihagi = WATCHED;
  // isSaiminJunbi opens the guard to hypnosis once the arrest is over, isCameraMove marks the
  // scroll begun by turnCamera, and isCombined keeps the recipe from being set twice.
  bool isSaiminJunbi = false, isCameraMove = false, isCombined = false;

  const Hero& hero() const { return isOihagi == IN_UNIFORM ? inUniform : inStripes; }

  void _start() override {
    if (isRetry()) return leaveHeroBehind();
    leaveIdle(STEP_OP);
  }

  void runStep() override {
    switch (animStat) {
      case STEP_OP:
        if (finished(inStripes.shTaikiMC)) endOpening();
        break;
      case STEP_TAIKI:
        if (tileMoveFlg > 0) changeAnimStat(STEP_MOVE);
        break;
      case STEP_MOVE:
        if (tileMoveFlg == 0) changeAnimStat(STEP_TAIKI);
        break;
      case STEP_CAMERA_MOVE:
        if (finished(keimukanCatchOtherMC)) endArrest();
        break;
      case STEP_SAIMIN:
        if (finished(keimukanSaiminMC)) endHypnosis();
        break;
      case STEP_TOBIRA_OPEN:
        hear(tobiraOpenMC);
        if (hero().shTobiraOpenMC.atLastFrame()) stepOut();
        break;
      case STEP_HOLL_BAD:
        if (reached(hero().shHollMC, "FADE_START")) fadeToHole();
        break;
      case STEP_HOLL_KEKKA:
        hear({hero().hollEndShMC, lightMC});
        // The hole never clears the stage; the uniform only changes which bad result is shown.
        if (waited(2.5)) gotoResult(isOihagi == IN_UNIFORM ? "BAD2" : "BAD1");
        break;
      case STEP_ORI_BAD:
        hear(keimukanCatchShMC);
        if (finished(shOriBadMC)) gotoResult("BAD3");
        break;
      case STEP_SOTO_BAD:
        walkOutTo(sotoBadEndMC, STEP_SOTO_KEKKA);
        break;
      case STEP_SOTO_KEKKA:
        if (finished(sotoBadEndMC)) gotoResult("BAD4");
        break;
      case STEP_CLEAR:
        walkOutTo(clearEndMC, STEP_CLEAR_KEKKA);
        break;
      case STEP_CLEAR_KEKKA:
        if (finished(clearEndMC)) gotoResult("CLEAR1");
        break;
    }
  }

  void tapped(int code) override {
    switch (code) {
      case TAP_COIN:
        return pickUp(ITEM_NO_GOEN, {goenMC, goenHitAreaMC});
      case TAP_THREAD:
        mcStop(fukuHangerMC, 2);
        return pickUp(ITEM_NO_ITO, {itoHitAreaMC});
      case TAP_DOOR:
        return openDoor();
      case TAP_CAMERA:
        return turnCamera();
      case TAP_HOLE:
        return enterHole();
      case TAP_GUARD:
        start({keimukanOihagiMC});
        awardSticker(STICKER_STRIPPED);
        return pickUp(ITEM_NO_FUKU, {oihagiHitAreaMC, keimukanSaiminMC});
    }
  }

  bool dropped(const ItemMC& item) override {
    // Refused until endArrest has run, since hypnotise swaps out the arrest clip, which has to
    // finish first.
    if (item.itemNo() == ITEM_NO_SAIMIN && isSaiminJunbi && overlaps(item, keimukanSwipeHitAreaMC)) {
      hypnotise();
      return true;
    }
    // No further condition is needed, as the uniform comes only from tapping the guard, which
    // endHypnosis makes possible.
    if (item.itemNo() == ITEM_NO_FUKU && overlaps(item, shSwipeHitAreaMC)) {
      dress();
      return true;
    }
    return false;
  }

  void callBackItemGet(int) override {
    // Waits until both the coin and the thread are held, in whichever order they came. The recipe
    // names them with ITEM_NO_SAIMIN, which no tap in the stage gives directly.
    if (isCombined || !getHaveItem(ITEM_NO_GOEN) || !getHaveItem(ITEM_NO_ITO)) return;
    isCombined = true;
    GOSEI_ARR = {ITEM_NO_SAIMIN, ITEM_NO_GOEN, ITEM_NO_ITO};
  }

  // The door can be tapped only from tile 1, and not again once an ending has begun. After
  // turnCamera the arrows are hidden on arrival, so the player cannot scroll away from the arrest.
  void moveTileEnd() override {
    if (tileNowNo == 1) {
      if (badEndNo == 0) tobiraHitAreaMC.show();
      return;
    }
    if (isCameraMove) moveBtnVisible(false);
    isCameraMove = false;
    tobiraHitAreaMC.hide();
  }

  void leaveHeroBehind() {
    dismiss({yokyaOpMC, meganeOpMC});
    skipToEnd(inStripes.shTaikiMC);
  }

  void endOpening() {
    leaveHeroBehind();
    backToIdle();
  }

  void turnCamera() {
    // Set before the scroll starts, because moveTileEnd reads it on arrival.
    isCameraMove = true;
    isOihagi = CAMERA_TURNED;
    cameraHitAreaMC.hide();
    mcStop(kanshiCameraMC, 2);
    moveTileRight();
    endFooterDown();
    start({keimukanCatchOtherMC});
    replace(prisonerNormalMC, prisonerCatchedMC);
    soundControler("SE_MACHINE");
    changeAnimStat(STEP_CAMERA_MOVE);
  }

  void endArrest() {
    // The scene may have dropped the scroll; a later one must not hide the arrows for good.
    isCameraMove = false;
    isSaiminJunbi = true;
    handBack();
  }

  void hypnotise() {
    park(keimukanSwipeHitAreaMC);
    replace(keimukanCatchOtherMC, keimukanSaiminMC);
    replace(prisonerCatchedMC, prisonerSaiminMC);
    endFooterDown();
    soundControler("SE_SAIMIN");
    changeAnimStat(STEP_SAIMIN);
  }

  void endHypnosis() {
    oihagiHitAreaMC.show();
    isOihagi = GUARD_HYPNOTISED;
    handBack();
  }

  void dress() {
    park(shSwipeHitAreaMC);
    // From here hero() returns inUniform, so the pose on stage must change with it; otherwise a
    // later replace would remove a clip that is not shown and leave the stripes standing.
    isOihagi = IN_UNIFORM;
    replace(inStripes.shTaikiMC, inUniform.shTaikiMC);
    soundControler("SE_BASA");
  }

  void enterHole() {
    hollHitAreaMC.hide();
    replace(hero().shTaikiMC, hero().shHollMC);
    replace(tetugosiOpMC, tetugosiHollMC);
    beginEnding(BAD_END_HOLL, STICKER_HOLE, STEP_HOLL_BAD);
  }

  void fadeToHole() {
    // The tableau has a figure for each set of clothes, and onCovered shows the one that matches
    // what he wears.
    fadeStart({.tableau = &hollEndMC, .nextStep = STEP_HOLL_KEKKA, .onCovered = [this] { hero().hollEndShMC.show(); }});
  }

  void openDoor() {
    tobiraHitAreaMC.hide();
    replace(hero().shTaikiMC, hero().shTobiraOpenMC);
    replace(tobiraNormalMC, tobiraOpenMC);
    replace(tetugosiOpMC, tetugosiTobiraOpenMC);
    // Three outcomes share the opening clips. With nothing done about the guard he is caught at
    // the door; with the camera turned or the guard hypnotised he gets as far as the yard; in
    // uniform he goes free. The last two earn the door sticker as well as their own, so it is
    // awarded separately.
    if (isOihagi == WATCHED) return beginEnding(BAD_END_ORI, STICKER_DOOR, STEP_TOBIRA_OPEN);
    awardSticker(STICKER_DOOR);
    if (isOihagi == IN_UNIFORM) return beginEnding(CLEAR_END, STICKER_FREE, STEP_TOBIRA_OPEN);
    beginEnding(BAD_END_SOTO, STICKER_YARD, STEP_TOBIRA_OPEN);
  }

  void stepOut() {
    replace(tobiraOpenMC, tobiraOpenedMC);
    replace(tetugosiTobiraOpenMC, tetugosiTobiraOpenedMC);
    dismiss({hero().shTobiraOpenMC});
    // All three outcomes pass through STEP_TOBIRA_OPEN, so the ending number chosen in openDoor is
    // what separates them here.
    if (badEndNo == BAD_END_ORI) {
      start({shOriBadMC, keimukanCatchShMC});
      return changeAnimStat(STEP_ORI_BAD);
    }
    start({hero().shDatugokuMC});
    changeAnimStat(badEndNo == CLEAR_END ? STEP_CLEAR : STEP_SOTO_BAD);
  }

  // Shared by the yard and the clear ending, which differ just in the tableau and the step after
  // the fade; the walk itself comes from hero() and so fits his clothes.
  void walkOutTo(Clip& tableau, Step next) {
    if (reached(hero().shDatugokuMC, "FADE_START")) fadeStart({.tableau = &tableau, .nextStep = next});
  }
};

const runtime::ClipClass<STAGE_DATUGOKU> registered("STAGE_DATUGOKU");

}  // namespace
