/*
 * Plays a blackboard stage with two dirty erasers, one held by the girl and one wedged in the
 * door, and a cleaner that turns a dirty one into a clean one. Opening the door with the wedged
 * eraser still in place leads to BAD1. Otherwise the hero walks in and can be given an eraser, and
 * its state decides between BAD2 and CLEAR1. The girl's and the door's clips come in pairs, and
 * girl(), door() and wayIn() choose the right one from the current flags, so calls made before and
 * after a flag changes can return different clips.
 */
#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// Blackboard duty again, but both erasers are thick with chalk and one is wedged in the door as a trap.
class STAGE_KOKUBAN2 : public STAGE_BASE {
 public:
  STAGE_KOKUBAN2() : STAGE_BASE("KOKUBAN2", ITEM_NO_KESHI_CLEAN) {}

 private:
  // NO_ERASER is 0, below the real item numbers, so one int can say both whether the girl holds an
  // eraser and which one.
  enum Item { NO_ERASER, ITEM_NO_KESHI_YOGORE, ITEM_NO_KESHI_CLEAN };
  enum Tap { TAP_WEDGED_ERASER = 1, TAP_GIRL, TAP_DOOR = 100 };
  enum Step {
    STEP_TAIKI = 1,
    STEP_DOOR_OPEN,
    STEP_CLEARNER,
    STEP_BAD_TOBIRA = 201,
    STEP_BAD_YOGORE = 301,
    STEP_CLEAR = 500
  };
  // One set of the girl's poses. It holds references, not clips, and is filled by position: all
  // four have the same type, so a wrong order in the braces below would still compile.
  struct Girl {
    Clip &taiki, &odoroki, &komari, &clear;
  };

  Clip& shNormalMC = picture("_shNormalMC");
  Clip& shTobiraBadMC = waiting("_shTobiraBadMC");
  Clip& shTobiraGoodMC = waiting("_shTobiraGoodMC");
  Clip& shYogoreMC = waiting("_shYogoreMC");
  Clip& shClearMC = waiting("_shClearMC");
  const Girl holding{idling("_heroinTaiki1MC"), waiting("_heroinOdoroki1MC"), waiting("_heroinKomari1MC"),
                     waiting("_heroinClear1MC")};
  const Girl emptyHanded{waiting("_heroinTaiki2MC"), waiting("_heroinOdoroki2MC"), waiting("_heroinKomari2MC"),
                         waiting("_heroinClear2MC")};
  Clip& tobiraBadMC = standing("_tobiraBadMC");
  Clip& tobiraGoodMC = waiting("_tobiraGoodMC");
  Clip& mojiNormalMC = picture("_mojiNormalMC");
  Clip& mojiKesareMC = waiting("_mojiKesareMC");
  Clip& mojiYogoreMC = waiting("_mojiYogoreMC");
  Clip& kemuriMC = waiting("_kemuriMC");
  // Not held while the stage is paused: a cleaning runs on under a popup.
  Clip& cleanerMC = stopped(picture("_cleanerMC"));
  Clip& keshiMC = hidden(picture("_cleanerMC._keshiMC"));
  Clip& kesTobiraHitAreaMC = tapArea("_kesTobiraHitAreaMC", TAP_WEDGED_ERASER);
  Clip& keshiHeroinHitAreaMC = tapArea("_keshiHeroinHitAreaMC", TAP_GIRL);
  Clip& doorHitAreaMC = tapArea("_doorHitAreaMC", TAP_DOOR);
  Clip& shSwipeHitAreaMC = dropZone("_shSwipeHitAreaMC");
  Clip& cleanerSwipeHitAreaMC = dropZone("_cleanerSwipeHitAreaMC");

  bool keshiTobiraGetFlg = false, shDoorInFlg = false, steppedIn = false;
  int keshiHeroinMotasareFlg = ITEM_NO_KESHI_YOGORE;  ///< The eraser the girl holds.

  // Returns its argument so that a clip can be halted inside a member initialiser.
  static Clip& stopped(Clip& clip) {
    clip.stopAll();
    return clip;
  }

  const Girl& girl() const { return keshiHeroinMotasareFlg == NO_ERASER ? emptyHanded : holding; }
  // Both choices hang on the same flag, so the door and the hero's entrance match. The flag cannot
  // change once the door opens, because openDoor removes the wedged eraser's tap area.
  Clip& door() const { return keshiTobiraGetFlg ? tobiraGoodMC : tobiraBadMC; }
  Clip& wayIn() const { return keshiTobiraGetFlg ? shTobiraGoodMC : shTobiraBadMC; }

  void soundControler(const std::string& label) override {
    STAGE_BASE::soundControler(label == "SE_PON" ? "SE_PAN" : label);
  }

  void runStep() override {
    switch (animStat) {
      case STEP_DOOR_OPEN:
        walkIn();
        break;
      case STEP_CLEARNER:
        if (finished(cleanerMC)) takeFromCleaner();
        break;
      case STEP_BAD_TOBIRA:
        if (waited(1)) gotoResult("BAD1");
        break;
      case STEP_BAD_YOGORE:
        // The hero's clip sets the time: the smear and the girl's dismay, so far only shown, begin
        // to play at this label.
        if (shYogoreMC.currentLabel() == "SE_CHAR_TAP_1") start({mojiYogoreMC, girl().komari});
        if (reached(shYogoreMC, "STAGE_END")) gotoResult("BAD2");
        break;
      case STEP_CLEAR:
        hear(girl().clear);
        if (shClearMC.currentLabel() == "SE_CHAR_TAP_1") start({mojiKesareMC});
        if (reached(shClearMC, "STAGE_END")) gotoResult("CLEAR1");
        break;
    }
  }

  void tapped(int code) override {
    if (code == TAP_WEDGED_ERASER) takeWedgedEraser();
    if (code == TAP_GIRL) takeGirlsEraser();
    if (code == TAP_DOOR) openDoor();
  }

  // Targets are tried in order: hero, girl, cleaner. The hero refuses until he is inside, the girl
  // refuses if she already holds an eraser, and the cleaner takes just a dirty one. True means the
  // item was used.
  bool dropped(const ItemMC& item) override {
    const bool dirty = item.itemNo() == ITEM_NO_KESHI_YOGORE;
    if (lands(item, shSwipeHitAreaMC)) {
      if (!shDoorInFlg) return false;
      dirty ? smearBoard() : wipeBoard();
    } else if (lands(item, girl().taiki)) {
      if (keshiHeroinMotasareFlg != NO_ERASER) return false;
      giveToGirl(item.itemNo());
    } else {
      if (!dirty || !lands(item, cleanerSwipeHitAreaMC)) return false;
      start({cleanerMC, keshiMC});
      soundControler("SE_CLEANER");
      changeAnimStat(STEP_CLEARNER);
    }
    return true;
  }

  void takeWedgedEraser() {
    pickUp(ITEM_NO_KESHI_YOGORE, {kesTobiraHitAreaMC, tobiraBadMC});
    // The door without the eraser takes the place of the picture just removed; the flag below
    // makes door() and wayIn() follow suit.
    tobiraGoodMC.show();
    keshiTobiraGetFlg = true;
  }

  void takeGirlsEraser() {
    // The number has to be read here, before it is reset to NO_ERASER at the end, because it tells
    // which eraser the player receives.
    pickUp(keshiHeroinMotasareFlg, {keshiHeroinHitAreaMC});
    rewind({holding.taiki});
    start({emptyHanded.taiki});
    keshiHeroinMotasareFlg = NO_ERASER;
  }

  void giveToGirl(int eraser) {
    keshiHeroinHitAreaMC.show();
    replace(emptyHanded.taiki, holding.taiki);
    // The chalk is set on all four poses at once, since the later ones are shown without another
    // check. A dirty eraser (1) shows _yogoreMC and a clean one (2) hides it.
    for (Clip* act : {&holding.taiki, &holding.odoroki, &holding.komari, &holding.clear}) {
      act->clip("_yogoreMC").setVisible(eraser == ITEM_NO_KESHI_YOGORE);
    }
    soundControler("SE_PAKA");
    keshiHeroinMotasareFlg = eraser;
  }

  // Both dirty erasers may pass through the cleaner one after the other, so the clips are reset
  // and the stage returns to STEP_TAIKI.
  void takeFromCleaner() {
    rewind({keshiMC});
    mcStop(cleanerMC, 1);
    soundControler("SE_CLEANER_STOP");
    getItem(ITEM_NO_KESHI_CLEAN);
    changeAnimStat(STEP_TAIKI);
  }

  void openDoor() {
    // The wedged eraser's tap area goes too, so the trap can no longer be disarmed once the door
    // is moving.
    dismiss({doorHitAreaMC, kesTobiraHitAreaMC, shNormalMC});
    if (!keshiTobiraGetFlg) {
      start({kemuriMC});
      awardSticker(1);
      // The bad ending is settled here, although STEP_BAD_TOBIRA begins only after the hero has
      // walked in.
      badEndNo = 1;
    }
    start({door(), wayIn()});
    soundControler("SE_KYOSITU_DOOR_OPEN");
    changeAnimStat(STEP_DOOR_OPEN);
  }

  void walkIn() {
    // steppedIn keeps the swap to a single time, as repeating it would undo the change of drawing
    // order.
    if (wayIn().currentLabel() == "STEP_IN" && !steppedIn) {
      steppedIn = true;
      swapChildren(wayIn(), door());
    }
    if (!finished(wayIn())) return;
    shDoorInFlg = true;
    // With the trap removed, the stage goes back to waiting and the hero accepts an eraser.
    // Otherwise the girl is startled, in the pose that fits her hands, and the result follows
    // after one second.
    if (keshiTobiraGetFlg) return changeAnimStat(STEP_TAIKI);
    replace(girl().taiki, girl().odoroki);
    beginWait(STEP_BAD_TOBIRA);
  }

  /// The writing is only shown here; it starts when the hero's eraser meets the board.
  void handToHero(Clip& hero, Clip& writing, int step) {
    park(shSwipeHitAreaMC);
    dismiss({wayIn(), girl().taiki, mojiNormalMC});
    start({hero});
    writing.show();
    soundControler("SE_PAKA");
    takeOver(step);
  }

  void smearBoard() {
    handToHero(shYogoreMC, mojiYogoreMC, STEP_BAD_YOGORE);
    // Shown but not started; runStep sets it going together with the smear.
    girl().komari.show();
    awardSticker(2);
  }

  void wipeBoard() {
    handToHero(shClearMC, mojiKesareMC, STEP_CLEAR);
    // Unlike the dismay in smearBoard, her joy plays from the moment the eraser is handed over.
    start({girl().clear});
  }
};

const runtime::ClipClass<STAGE_KOKUBAN2> registered("STAGE_KOKUBAN2");

}  // namespace
