/*
 * Runs a stage in which the player taps things and drags items onto drop areas until a win or a
 * failure is reached. runStep advances whatever step animStat names, while tapped and dropped
 * change the scene and choose the next step. Two flags settle what happens once the hero is set
 * adrift: whether the old woman has her glasses and whether he has the big peach. The small peach
 * from the tree can be given to her or floated down the river, and one that drifts by unseen grows
 * back, so that part can be repeated.
 */
#include <algorithm>

#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// The hero wants to be born from a peach. His is too small, and the old woman sees nothing without her glasses.
class STAGE_PEACH : public STAGE_BASE {
 public:
  // The idle step is passed here because it is number 2, after the opening. The stages whose idle
  // step is 1 leave this argument out.
  STAGE_PEACH() : STAGE_BASE("PEACH", ITEM_NO_PEACH_BIG, STEP_TAIKI) {}

 private:
  enum Item { ITEM_NO_ISSUN_BOSHI = 1, ITEM_NO_KODUCHI, ITEM_NO_PEACH_SMALL, ITEM_NO_PEACH_BIG };
  enum Tap { TAP_GLASSES = 1, TAP_PLANTS, TAP_TREE, TAP_PRINCESS, TAP_HERO };
  enum Ending {
    BAD_END_FLOW_WITHOUT_NOTICE = 1,
    BAD_END_PEACH_MONSTER,
    BAD_END_RIVER_STOP,
    BAD_END_PEACH_SMALL,
    BAD_END_PEACH_BIG
  };
  // Steps from 100 up belong to endings and start at the ending's number times 100, so
  // BAD_END_RIVER_STOP, which is 3, plays at 300. STEP_PEACH_FLOW_NOTICE and the step after it are
  // the exception: by then ending 4 has already been fixed.
  enum Step {
    STEP_OP = 1,
    STEP_TAIKI,
    STEP_RENDA_TAIKI,
    STEP_KODUCHI_ANIM,
    STEP_PEACH_GUNGUN,
    STEP_PEACH_FLOW_WITHOUT_NOTICE,
    STEP_PEACH_FLOW_NOTICE,
    STEP_PEACH_FLOW_NOTICE_KIDUKI,
    STEP_FLOW_WITHOUT_NOTICE = 100,
    STEP_FLOW_WITHOUT_NOTICE_BIG,
    STEP_PEACH_MONSTER = 200,
    STEP_RIVER_STOP = 300,
    STEP_PEACH_SMALL_DIRECT = 400,
    STEP_PEACH_SMALL_INDIRECT,
    STEP_PEACH_BIG_DIRECT = 500,
    STEP_CLEAR = 600
  };
  // Heights along the river, growing downstream, and the distance the peach moves per step. From
  // 326 it takes about 48 steps at PEACH_SPEED_2 to reach 550 and 21 more to reach 648. At
  // PEACH_SPEED_1 the way to 1250 takes 197.
  static constexpr double PEACH_BASE_Y = 326, PEACH_SPOTTED_Y = 550, PEACH_CAUGHT_Y = 648, PEACH_GONE_Y = 1250;
  static constexpr double PEACH_SPEED_1 = 4.699507389162561, PEACH_SPEED_2 = 4.666666666666667;

  /// The old woman's clips that exist both without and with her glasses.
  struct Baba {
    Clip &taikiMC, &riverStopMC, &peachDirectMC, &bigPeachGoHomeMC;
  };
  // Both sets are filled by position, so the clips must keep the member order of Baba.
  Baba withoutGlasses{idling("_babaTaiki1MC"), waiting("_babaRiverStop1MC"), waiting("_babaPeachDirect1MC"),
                      waiting("_babaBigPeachGoHome1MC")};
  Baba withGlasses{waiting("_babaTaiki2MC"), waiting("_babaRiverStop2MC"), waiting("_babaPeachDirect2MC"),
                   waiting("_babaBigPeachGoHome2MC")};
  Clip& babaOdorokiMC = waiting("_babaOdorokiMC");
  Clip& babaPeachIndirectMC = waiting("_babaPeachIndirectMC");
  Clip& babaClearMC = waiting("_babaClearMC");
  Clip& shStartMC = idling("_shStartMC");
  Clip& shTaikiMC = waiting("_shTaikiMC");
  Clip& shTaikiBigMC = waiting("_shTaikiBigMC");
  Clip& shFlowMC = waiting("_shFlowMC");
  Clip& shFlowBigPeachMC = waiting("_shFlowBigPeachMC");
  Clip& shRiverStopMC = waiting("_shRiverStopMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& himeMC = picture("_himeMC");
  Clip& issunBoshiMC = hidden(picture("_issunBoshiMC"));
  Clip& kusaMC = picture("_kusaMC");
  Clip& edaMC = picture("_edaMC");
  Clip& riverNormalMC = idling("_riverNormalMC");
  Clip& riverStopMC = waiting("_riverStopMC");
  Clip& peachNormalMC = picture("_peachNormalMC");
  Clip& peachRiverMC = hidden(picture("_peachRiverMC"));
  Clip& koduchiWoodMC = waiting("_koduchiWoodMC");
  Clip& peachGunGunMC = waiting("_peachGunGunMC");
  Clip& koduchiShMC = waiting("_koduchiShMC");
  Clip& meganeHitAreaMC = tapArea("_meganeHitAreaMC", TAP_GLASSES);
  Clip& kusaHitAreaMC = tapArea("_kusaHitAreaMC", TAP_PLANTS);
  Clip& peachWoodHitAreaMC = tapArea("_peachWoodHitAreaMC", TAP_TREE);
  Clip& himeHitAreaMC = tapArea("_himeHitAreaMC", TAP_PRINCESS);
  Clip& shHitAreaMC = tapArea("_shHitAreaMC", TAP_HERO);
  Clip& babaSwipeHitAreaMC = dropZone("_babaSwipeHitAreaMC");
  Clip& riverSwipeHitAreaMC = dropZone("_riverSwipeHitAreaMC");

  // isPeach turns false when the small peach is picked and true when it grows back; the mallet
  // works on the tree only while it is true. himeKoduchiFlg holds while the princess has the
  // mallet to give, and kusaFlg is set by the first search of the plants.
  bool babaMeganeFlg = false, shPeachSizeFlg = false, himeKoduchiFlg = false, kusaFlg = false, isPeach = true;

  // Picks the set by the glasses flag at the moment of the call, so a result fetched before the
  // glasses are found is out of date afterwards.
  Baba& baba() { return babaMeganeFlg ? withGlasses : withoutGlasses; }

  void _start() override {
    skipToEnd(peachNormalMC);
    soundControler("SE_RIVER");
    moveBtnVisible(false);
    if (isRetry()) skipToEnd(shStartMC);
  }

  void runStep() override {
    switch (animStat) {
      case STEP_OP:
        if (!finished(shStartMC)) break;
        replace(shStartMC, shTaikiMC);
        return backToIdle();
      case STEP_RENDA_TAIKI:
        if (waited(0.4)) changeAnimStat(STEP_TAIKI);
        break;
      // The grown peach was told to play in strikePeach, together with the mallet, but it is shown
      // only when the mallet clip ends. Its own end then turns it into the item.
      case STEP_KODUCHI_ANIM:
        if (!finished(koduchiWoodMC)) break;
        koduchiWoodMC.hide();
        peachGunGunMC.show();
        return changeAnimStat(STEP_PEACH_GUNGUN);
      case STEP_PEACH_GUNGUN:
        if (!finished(peachGunGunMC)) break;
        pickUp(ITEM_NO_PEACH_BIG, {peachGunGunMC});
        return backToIdle();
      case STEP_PEACH_FLOW_WITHOUT_NOTICE:
        if (driftedTo(PEACH_GONE_Y, PEACH_SPEED_1)) regrowPeach();
        break;
      case STEP_PEACH_FLOW_NOTICE:
        if (driftedTo(PEACH_SPOTTED_Y, PEACH_SPEED_2)) spotPeach();
        break;
      case STEP_PEACH_FLOW_NOTICE_KIDUKI:
        if (driftedTo(PEACH_CAUGHT_Y, PEACH_SPEED_2)) fishPeachOut();
        break;
      case STEP_FLOW_WITHOUT_NOTICE:
        return awaitResult(shFlowMC, "BAD1");
      case STEP_FLOW_WITHOUT_NOTICE_BIG:
        return awaitResult(shFlowBigPeachMC, "BAD6");
      case STEP_PEACH_MONSTER:
        return awaitResult(babaOdorokiMC, "BAD2");
      case STEP_RIVER_STOP:
        // The hero's clip gives the moment for the branch and the river sound, while the result
        // waits for a label in the old woman's clip. Both were started together in strikeHero.
        if (reached(shRiverStopMC, "SE_GUN_3")) {
          snapBranch();
          soundControler("SE_RIVER_STOP");
        }
        hear(koduchiShMC);
        return awaitResult(baba().riverStopMC, "BAD3");
      case STEP_PEACH_SMALL_DIRECT:
        return awaitResult(baba().peachDirectMC, "BAD4");
      case STEP_PEACH_SMALL_INDIRECT:
        return awaitResult(babaPeachIndirectMC, "BAD4");
      case STEP_PEACH_BIG_DIRECT:
        return awaitResult(baba().bigPeachGoHomeMC, "BAD5");
      case STEP_CLEAR:
        if (babaClearMC.currentLabel() == "TAKE_OUT") {
          shClearMC.hide();
          soundControler("SE_ZURUZURU");
        }
        return awaitResult(babaClearMC, "CLEAR1");
    }
  }

  void tapped(int code) override {
    switch (code) {
      case TAP_GLASSES:
        meganeHitAreaMC.hide();
        babaMeganeFlg = true;
        // baba() already answers with the new set here, so both clips are named outright.
        replace(withoutGlasses.taikiMC, withGlasses.taikiMC);
        return soundControler("SE_MEGANE");
      case TAP_PLANTS:
        return searchPlants();
      case TAP_TREE:
        isPeach = false;
        return pickUp(ITEM_NO_PEACH_SMALL, {peachWoodHitAreaMC, peachNormalMC});
      case TAP_PRINCESS:
        // Without the mallet in her hands a tap does nothing. The flag falls before getItem, so a
        // second tap cannot hand out a second mallet.
        if (!himeKoduchiFlg) break;
        himeKoduchiFlg = false;
        soundControler("SE_APPEAR_STOP");
        return getItem(ITEM_NO_KODUCHI);
      case TAP_HERO:
        return setHeroAdrift();
    }
  }

  // Returns true when the item was used. Areas are tried in order and the first hit wins, so where
  // the river and the old woman overlap, the small peach goes into the river.
  bool dropped(const ItemMC& item) override {
    switch (item.itemNo()) {
      case ITEM_NO_ISSUN_BOSHI:
        if (!lands(item, himeHitAreaMC)) return false;
        issunBoshiMC.show();
        letPrincessHoldMallet("SE_APPEAR");
        return true;
      case ITEM_NO_KODUCHI:
        if (lands(item, himeHitAreaMC)) {
          letPrincessHoldMallet("SE_PAKA");
        } else if (lands(item, peachWoodHitAreaMC)) {
          // On the bare tree the mallet goes back to the bar; the hero behind the tree is not tried.
          if (!isPeach) return false;
          strikePeach();
        } else if (lands(item, shHitAreaMC)) {
          strikeHero();
        } else {
          return false;
        }
        return true;
      case ITEM_NO_PEACH_SMALL:
        if (lands(item, riverSwipeHitAreaMC)) {
          floatPeach(item.y());
        } else if (lands(item, babaSwipeHitAreaMC)) {
          givePeach(baba().peachDirectMC, "SE_PAKA");
          beginEnding(BAD_END_PEACH_SMALL, 4, STEP_PEACH_SMALL_DIRECT);
        } else {
          return false;
        }
        return true;
      // The big peach is the one item left. On the hero it swaps his clip and sets the flag that
      // setHeroAdrift reads later; on the old woman it ends the stage.
      default:
        if (lands(item, shHitAreaMC)) {
          shPeachSizeFlg = true;
          replace(shTaikiMC, shTaikiBigMC);
          soundControler("SE_PAKA");
        } else if (lands(item, babaSwipeHitAreaMC)) {
          givePeach(baba().bigPeachGoHomeMC, "SE_ZURUZURU");
          beginEnding(BAD_END_PEACH_BIG, 5, STEP_PEACH_BIG_DIRECT);
        } else {
          return false;
        }
        return true;
    }
  }

  // The mallet comes only from the princess, so its arrival means she has let go of it. The two
  // figures change pose here and not at the tap.
  void callBackItemGet(int itemNo) override {
    if (itemNo != ITEM_NO_KODUCHI) return;
    mcStop(himeMC, 3);
    mcStop(issunBoshiMC, 2);
  }

  void awaitResult(const Clip& clip, const std::string& tag) {
    if (reached(clip, "RESULT_START")) gotoResult(tag);
  }

  // The plants need two taps: the first parts them and begins a short wait, the second picks up
  // ITEM_NO_ISSUN_BOSHI and closes the area.
  void searchPlants() {
    if (kusaFlg) {
      mcStop(kusaMC, 3);
      return pickUp(ITEM_NO_ISSUN_BOSHI, {kusaHitAreaMC});
    }
    kusaFlg = true;
    mcStop(kusaMC, 2);
    soundControler("SE_KUSA");
    beginWait(STEP_RENDA_TAIKI);
  }

  // Shared by the first visit with ITEM_NO_ISSUN_BOSHI and a later return of the mallet, so it can
  // be taken and given back repeatedly.
  void letPrincessHoldMallet(const std::string& cue) {
    himeKoduchiFlg = true;
    mcStop(himeMC, 2);
    mcStop(issunBoshiMC, 1);
    soundControler(cue);
  }

  void strikePeach() {
    dismiss({peachWoodHitAreaMC, peachNormalMC});
    // isPeach stays true on this path, so the hit area is parked as well as hidden; dropped asks
    // only the area and isPeach before it strikes.
    park(peachWoodHitAreaMC);
    start({koduchiWoodMC});
    peachGunGunMC.playAll();
    moveBtnVisible(false);
    soundControler("SE_SUZU");
    changeAnimStat(STEP_KODUCHI_ANIM);
  }

  void strikeHero() {
    dismiss({shHitAreaMC, shTaikiMC, baba().taikiMC, riverNormalMC});
    start({shRiverStopMC, baba().riverStopMC, riverStopMC, koduchiShMC});
    soundControler("SE_SUZU");
    beginEnding(BAD_END_RIVER_STOP, 3, STEP_RIVER_STOP);
  }

  void givePeach(Clip& reaction, const std::string& cue) {
    replace(baba().taikiMC, reaction);
    soundControler(cue);
  }

  // The peach starts where it was dropped, but no higher than its own place. With that at 326, a
  // drop at 300 floats from 326 and one at 600 from 600. As 600 lies past 550, the old woman
  // misses that one even with her glasses on.
  void floatPeach(double y) {
    peachRiverMC.show();
    peachRiverMC.setY(std::max(y, peachRiverMC.y()));
    soundControler("SE_POCHAN");
    if (babaMeganeFlg && peachRiverMC.y() <= PEACH_SPOTTED_Y) {
      withGlasses.taikiMC.hide();
      babaPeachIndirectMC.show();
      return beginEnding(BAD_END_PEACH_SMALL, 4, STEP_PEACH_FLOW_NOTICE);
    }
    takeOver(STEP_PEACH_FLOW_WITHOUT_NOTICE);
  }

  // Moves the peach as well as testing it, so it must be called just once per step.
  bool driftedTo(double y, double speed) {
    peachRiverMC.setY(peachRiverMC.y() + speed);
    return peachRiverMC.y() >= y;
  }

  void regrowPeach() {
    peachRiverMC.hide();
    // floatPeach takes the larger of the drop height and this one, so a value left at 1250 would
    // put the next peach past the end at once.
    peachRiverMC.setY(PEACH_BASE_Y);
    peachNormalMC.show();
    peachNormalMC.gotoAndPlay("RESTART");
    peachWoodHitAreaMC.show();
    isPeach = true;
    soundControler("SE_BUTTON");
    handBack();
  }

  void spotPeach() {
    mcStop(babaPeachIndirectMC, 2);
    soundControler("SE_CHAR_TAP");
    changeAnimStat(STEP_PEACH_FLOW_NOTICE_KIDUKI);
  }

  void fishPeachOut() {
    peachRiverMC.hide();
    start({babaPeachIndirectMC});
    babaPeachIndirectMC.gotoAndPlay("TAKE_OUT");
    changeAnimStat(STEP_PEACH_SMALL_INDIRECT);
  }

  // Glasses and big peach give four outcomes. Without glasses he floats past, as BAD1 when small
  // or BAD6 with the peach, both recorded as ending 1. With glasses, the small hero leads to
  // ending 2 and the one with the big peach wins.
  void setHeroAdrift() {
    dismiss({shHitAreaMC, shTaikiMC, shTaikiBigMC});
    snapBranch();
    if (!babaMeganeFlg) {
      start({shPeachSizeFlg ? shFlowBigPeachMC : shFlowMC});
      return beginEnding(BAD_END_FLOW_WITHOUT_NOTICE, 1,
                         shPeachSizeFlg ? STEP_FLOW_WITHOUT_NOTICE_BIG : STEP_FLOW_WITHOUT_NOTICE);
    }
    withGlasses.taikiMC.hide();
    if (shPeachSizeFlg) {
      start({shClearMC, babaClearMC});
      // The five failures use their own numbers as second argument, so the win takes the next one,
      // 6.
      return beginEnding(CLEAR_END, 6, STEP_CLEAR);
    }
    start({shFlowMC, babaOdorokiMC});
    beginEnding(BAD_END_PEACH_MONSTER, 2, STEP_PEACH_MONSTER);
  }

  void snapBranch() {
    mcStop(edaMC, 2);
    soundControler("SE_EDA");
  }
};

const runtime::ClipClass<STAGE_PEACH> registered("STAGE_PEACH");

}  // namespace
