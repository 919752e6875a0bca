/*
 * Runs an item puzzle in which the hero needs a cover from the rain and whatever is dropped on him
 * decides the ending. The umbrella and the raincoat fail, and only the grown leaf clears the
 * stage. To get it, the player opens the door, moves the umbrella stand, pokes the frog away with
 * the umbrella, takes the pot and plants it. Taps and drops start the animations, and runStep
 * waits for each to finish before it uncovers the next tap area. kasaTunTunFlg and isFrog hold the
 * progress between these steps.
 */
#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// Rain after school. No umbrella or raincoat fits the hero, but the plant that a frog guards could grow one.
class STAGE_KASA : public STAGE_BASE {
 public:
  STAGE_KASA() : STAGE_BASE("KASA", ITEM_NO_LEAF) {}

 private:
  enum Item { ITEM_NO_KASA = 1, ITEM_NO_KAPPA, ITEM_NO_HACHIUE, ITEM_NO_LEAF };
  enum Tap { TAP_UMBRELLA = 1, TAP_RAINCOAT, TAP_LEAF, TAP_POT, TAP_DOOR = 100, TAP_STAND = 200 };
  enum Ending { BAD_END_SMALL_KASA = 1, BAD_END_KAPPA, BAD_END_FROG };
  enum Step {
    STEP_TAIKI = 1,
    STEP_KASAOKI_MOVE,
    STEP_FROG_NIGERU,
    STEP_LEAF_GUNGUN,
    STEP_FROG = 100,
    STEP_SMALL_KASA = 200,
    STEP_KAPPA = 300,
    STEP_CLEAR = 404
  };
  /// The open door and the moved stand.
  static constexpr int PREPARATIONS = 2;

  Clip& shTaikiMC = picture("_shTaikiMC");
  Clip& shSmallKasaMC = waiting("_shSmallKasaMC");
  Clip& shKappaMC = waiting("_shKappaMC");
  Clip& shFrogMC = waiting("_shFrogMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& heroinClearMC = waiting("_heroinClearMC");
  Clip& frogNormalMC = picture("_frogNormalMC");
  Clip& frogNigeruMC = waiting("_frogNigeruMC");
  Clip& frogSemaruMC = waiting("_frogSemaruMC");
  Clip& tobiraCloseMC = picture("_tobiraCloseMC");
  Clip& tobiraOpenMC = hidden(picture("_tobiraOpenMC"));
  Clip& kappaMC = picture("_kappaMC");
  Clip& kasaokiWithKasaMC = standing("_kasaokiWithKasaMC");
  Clip& kasaokiWithoutKasaMC = waiting("_kasaokiWithoutKasaMC");
  Clip& kasaTunTunMC = waiting("_kasaTunTunMC");
  Clip& leafHachiMC = picture("_leafHachiMC");
  Clip& leafGunGunMC = waiting("_leafGunGunMC");
  Clip& kasaHitAreaMC = tapArea("_kasaHitAreaMC", TAP_UMBRELLA);
  // This area and the two below start hidden and are shown as the door opens, the leaf grows and
  // the stand moves.
  Clip& kappaHitAreaMC = hidden(tapArea("_kappaHitAreaMC", TAP_RAINCOAT));
  Clip& leafHitAreaMC = hidden(tapArea("_leafHitAreaMC", TAP_LEAF));
  Clip& hachiueHitAreaMC = hidden(tapArea("_hachiueHitAreaMC", TAP_POT));
  Clip& tobiraHitAreaMC = tapArea("_tobiraHitAreaMC", TAP_DOOR);
  Clip& kasaokiHitAreaMC = tapArea("_kasaokiHitAreaMC", TAP_STAND);
  Clip& shSwipHitAreaMC = dropZone("_shSwipHitAreaMC");
  Clip& leafSwipeHitAreaMC = dropZone("_leafSwipeHitAreaMC");

  // Counts the finished preparations. The door and the stand each add one, and their tap areas are
  // dismissed on use, so neither can count twice.
  int kasaTunTunFlg = 0;
  bool isFrog = true;

  // The stand has one clip with the umbrella and one without, so the clip that moves depends on
  // whether the umbrella has been taken.
  Clip& kasaokiMC() { return getHaveItem(ITEM_NO_KASA) ? kasaokiWithoutKasaMC : kasaokiWithKasaMC; }

  void _start() override {
    idling("_rainMC");
    soundControler("SE_RAIN");
  }

  void runStep() override {
    switch (animStat) {
      case STEP_KASAOKI_MOVE:
        if (finished(kasaokiMC())) revealPot();
        break;
      case STEP_FROG_NIGERU:
        if (!finished(frogNigeruMC)) break;
        // The umbrella's poking clip goes together with the frog and doesn't need to finish by
        // itself.
        dismiss({frogNigeruMC, kasaTunTunMC});
        return changeAnimStat(STEP_TAIKI);
      case STEP_LEAF_GUNGUN:
        if (!finished(leafGunGunMC)) break;
        leafHitAreaMC.show();
        return changeAnimStat(STEP_TAIKI);
      case STEP_SMALL_KASA:
        if (reached(shSmallKasaMC, "RESULT_START")) gotoResult("BAD1");
        break;
      case STEP_KAPPA:
        if (reached(shKappaMC, "RESULT_START")) gotoResult("BAD2");
        break;
      case STEP_FROG:
        hear(frogSemaruMC);
        if (reached(shFrogMC, "RESULT_START")) gotoResult("BAD3");
        break;
      case STEP_CLEAR:
        if (reached(shClearMC, "RESULT_START")) gotoResult("CLEAR1");
        break;
    }
  }

  void tapped(int code) override {
    switch (code) {
      case TAP_UMBRELLA:
        // The empty stand is shown as pickUp is given the full one, so the stand itself stays in
        // view.
        kasaokiWithoutKasaMC.show();
        return pickUp(ITEM_NO_KASA, {kasaokiWithKasaMC, kasaHitAreaMC});
      case TAP_RAINCOAT:
        return pickUp(ITEM_NO_KAPPA, {kappaMC, kappaHitAreaMC});
      case TAP_LEAF:
        return pickUp(ITEM_NO_LEAF, {leafGunGunMC, leafHitAreaMC});
      case TAP_POT:
        // While the frog is there, touching the pot ends the stage; after the poke the same tap
        // collects it.
        return isFrog ? provokeFrog() : pickUp(ITEM_NO_HACHIUE, {leafHachiMC, hachiueHitAreaMC});
      case TAP_DOOR:
        return openDoor();
      case TAP_STAND:
        return moveStand();
    }
  }

  bool dropped(const ItemMC& item) override {
    const int itemNo = item.itemNo();
    // The pot is settled first, so it never reaches the hero's branch. Dropped on him it is
    // refused.
    if (itemNo == ITEM_NO_HACHIUE) {
      if (!lands(item, leafSwipeHitAreaMC)) return false;
      // Planting doesn't use up the goal: the leaf still has to be tapped and then dropped on the
      // hero.
      plant();
    } else if (lands(item, shSwipHitAreaMC)) {
      shelterHero(itemNo);
    } else if (itemNo == ITEM_NO_KASA && overlaps(item, hachiueHitAreaMC) && kasaTunTunFlg >= PREPARATIONS) {
      pokeFrog();
    } else {
      return false;
    }
    return true;
  }

  void openDoor() {
    ++kasaTunTunFlg;
    // frogNormalMC makes way for frogNigeruMC, the clip that pokeFrog later plays and provokeFrog
    // replaces.
    dismiss({tobiraHitAreaMC, tobiraCloseMC, frogNormalMC});
    reveal({kappaHitAreaMC, tobiraOpenMC, frogNigeruMC});
    soundControler("SE_DOOR_SOTO_OPEN");
  }

  void moveStand() {
    // The umbrella's tap area goes as well, so an umbrella still in the stand can't be picked up
    // after this. It also keeps kasaokiMC() on the same clip from here to revealPot.
    dismiss({kasaokiHitAreaMC, kasaHitAreaMC});
    start({kasaokiMC()});
    soundControler("SE_GARAGARA");
    changeAnimStat(STEP_KASAOKI_MOVE);
  }

  void revealPot() {
    ++kasaTunTunFlg;
    // Shown only after the stand has rolled away, which also gives the umbrella its target.
    hachiueHitAreaMC.show();
    kasaokiMC().hide();
    soundControler("SE_GARAGARA_STOP");
    changeAnimStat(STEP_TAIKI);
  }

  void provokeFrog() {
    replace(shTaikiMC, shFrogMC);
    replace(frogNigeruMC, frogSemaruMC);
    soundControler("SE_PAKA");
    beginEnding(BAD_END_FROG, 3, STEP_FROG);
  }

  void pokeFrog() {
    // Cleared as the poke begins, not when the frog has gone, so the pot is already free when the
    // step returns to idle.
    isFrog = false;
    start({frogNigeruMC, kasaTunTunMC});
    changeAnimStat(STEP_FROG_NIGERU);
  }

  void plant() {
    start({leafGunGunMC});
    soundControler("SE_KUSA");
    changeAnimStat(STEP_LEAF_GUNGUN);
  }

  void shelterHero(int itemNo) {
    dismiss({shTaikiMC});
    if (itemNo == ITEM_NO_KASA) {
      start({shSmallKasaMC});
      soundControler("SE_KASA_OPEN");
      beginEnding(BAD_END_SMALL_KASA, 1, STEP_SMALL_KASA);
    } else if (itemNo == ITEM_NO_KAPPA) {
      start({shKappaMC});
      soundControler("SE_PAKA");
      beginEnding(BAD_END_KAPPA, 2, STEP_KAPPA);
    } else {
      // Only the leaf gets here, since dropped() has already dealt with the pot and the branches
      // above take the other two items.
      start({shClearMC, heroinClearMC});
      soundControler("SE_KUSA");
      beginEnding(CLEAR_END, 4, STEP_CLEAR);
    }
  }
};

const runtime::ClipClass<STAGE_KASA> registered("STAGE_KASA");

}  // namespace
