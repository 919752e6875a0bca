/*
 * Asks for five foods in a fixed order and checks each drop against nabeStep, the number of the
 * food wanted now. A right food swaps the pot's picture, plays the mother's approval and moves
 * nabeStep on; a look-alike is accepted in the same place but starts a bad ending. Soy sauce and
 * the mushroom are not in the bar at first, and itemHaveNum must drop below five before either can
 * be taken. Scrolling away from tile 1 first requires the kotatsu to be opened.
 */
#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// Hot-pot night. Five foods go in as the mother's bubble asks; two of those at hand only look like food.
class STAGE_NABE : public STAGE_BASE {
 public:
  STAGE_NABE() : STAGE_BASE("NABE", ITEM_NO_DOKU_KINOKO) {}

 private:
  /// The foods are numbered in the order in which they are wanted.
  enum Item {
    ITEM_NO_NIKU = 1,
    ITEM_NO_YASAI,
    ITEM_NO_SHOYU,
    ITEM_NO_TOFU,
    ITEM_NO_KINOKO,
    ITEM_NO_SUMI,
    ITEM_NO_DOKU_KINOKO
  };
  enum Tap { TAP_MUSHROOM = 1, TAP_SOY_SAUCE, TAP_KOTATSU = 10, TAP_HERO };
  enum Ending { BAD_END_SUMI = 1, BAD_END_DOKU_KINOKO };
  enum Step {
    STEP_TAIKI = 1,
    STEP_MOVE,
    STEP_SH_YOKERU,
    STEP_NABE_IN,
    STEP_SUMI_BAD = 100,
    STEP_DOKU_KINOKO_BAD = 200,
    STEP_CLEAR_END = 300
  };
  static constexpr int CLEAR_FOOD_NUM = 5, ITEM_HAVE_MAX = 5;

  Clip& shNormalMC = picture("_shNormalMC");
  Clip& shYokeruMC = waiting("_shYokeruMC");
  Clip& shSumiMC = waiting("_shSumiMC");
  Clip& shDokuMC = waiting("_shDokuMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& mamaNormalMC = picture("_mamaNormalMC");
  Clip& mamaSeikaiMC = waiting("_mamaSeikaiMC");
  Clip& mamaSumiMC = waiting("_mamaSumiMC");
  Clip& mamaDokuMC = waiting("_mamaDokuMC");
  Clip& mamaClearMC = waiting("_mamaClearMC");
  Clip& papaNormalMC = picture("_papaNormalMC");
  Clip& papaSumiMC = waiting("_papaSumiMC");
  Clip& papaDokuMC = waiting("_papaDokuMC");
  Clip& papaClearMC = waiting("_papaClearMC");
  Clip& dokuAirMC = waiting("_dokuAirMC");
  Clip& mowaMC = standing("_mowaMC");
  Clip& kotatuMC = picture("_kotatuMC");
  Clip& genbokuMC = picture("_genbokuMC");
  Clip& shoyuInKotatuMC = picture("_shoyuInKotatuMC");
  Clip& itemFullPop1MC = picture("_itemFullPop1MC");
  Clip& itemFullPop2MC = picture("_itemFullPop2MC");
  Clip& kinokoHitAreaMC = hidden(tapArea("_kinokoHitAreaMC", TAP_MUSHROOM));
  Clip& shoyuHitAreaMC = tapArea("_shoyuHitAreaMC", TAP_SOY_SAUCE);
  Clip& kotatuHitAreaMC = tapArea("_kotatuHitAreaMC", TAP_KOTATSU);
  Clip& nabeSwipeHitAreaMC = dropZone("_nabeSwipeHitAreaMC");

  // The count starts at the maximum because _start hands over five items. It is kept by hand in
  // take and approve, so a change to that list must be matched here.
  int nabeStep = ITEM_NO_NIKU, itemHaveNum = ITEM_HAVE_MAX;

  static std::string potName(int itemNo) { return "_nabe" + std::to_string(itemNo) + "MC"; }
  /// The pot as it is once that item has gone in; 0 is the empty one.
  Clip& pot(int itemNo) { return clip(potName(itemNo)); }

  void _start() override {
    tapArea("_shHitAreaMC", TAP_HERO);
    picture("_footMC");
    picture(potName(0));
    for (int item = ITEM_NO_NIKU; item <= ITEM_NO_DOKU_KINOKO; ++item) waiting(potName(item));
    askForFood();
    // Charcoal takes soy sauce's place in this list and the poisonous mushroom takes the
    // mushroom's, so the bar looks like a full set of five.
    for (int item : {ITEM_NO_NIKU, ITEM_NO_YASAI, ITEM_NO_SUMI, ITEM_NO_TOFU, ITEM_NO_DOKU_KINOKO}) getNoPopItem(item);
    moveBtnVisible(false);
    soundControler("SE_GUTUGUTU");
  }

  void runStep() override {
    switch (animStat) {
      // The idle step also watches for scrolling, and STEP_MOVE returns to it when tileMoveFlg is
      // back at 0.
      case STEP_TAIKI:
        if (tileMoveFlg > 0) beginScroll();
        break;
      case STEP_MOVE:
        if (tileMoveFlg == 0) changeAnimStat(STEP_TAIKI);
        break;
      case STEP_SH_YOKERU:
        // The mushroom can be tapped just during this stretch of the clip, and not if it is
        // already held.
        if (shYokeruMC.currentLabel() == "KINOKO_START" && !getHaveItem(ITEM_NO_KINOKO)) kinokoHitAreaMC.show();
        if (reached(shYokeruMC, "KINOKO_STOP")) sitUp();
        // Repeated on every pass so that the mushroom can be tapped while the hero's clip plays.
        keepTap();
        break;
      case STEP_NABE_IN:
        hear(pot(ITEM_NO_SHOYU));
        if (mamaSeikaiMC.atLastFrame()) endApproval();
        break;
      case STEP_SUMI_BAD:
        hear({pot(ITEM_NO_SUMI), shSumiMC});
        if (finished(mamaSumiMC)) gotoResult("BAD1");
        break;
      case STEP_DOKU_KINOKO_BAD:
        hear({shDokuMC, dokuAirMC});
        if (finished(mamaDokuMC)) gotoResult("BAD2");
        break;
      case STEP_CLEAR_END:
        hear({shClearMC, mamaClearMC});
        if (outlasted(mamaClearMC, 1)) gotoResult("CLEAR1");
        break;
    }
  }

  void tapped(int code) override {
    switch (code) {
      case TAP_MUSHROOM:
        // The log changes its picture only if the mushroom was really taken; with a full bar it
        // stays.
        if (take(ITEM_NO_KINOKO, itemFullPop1MC, {kinokoHitAreaMC})) mcStop(genbokuMC, 2);
        break;
      case TAP_SOY_SAUCE:
        take(ITEM_NO_SHOYU, itemFullPop2MC, {shoyuHitAreaMC, shoyuInKotatuMC});
        break;
      case TAP_KOTATSU:
        if (animStat != STEP_SH_YOKERU) openKotatsu();
        break;
      case TAP_HERO:
        shNormalMC.hide();
        start({shYokeruMC});
        changeAnimStat(STEP_SH_YOKERU);
        break;
    }
  }

  bool dropped(const ItemMC& item) override {
    const int itemNo = item.itemNo();
    // Gives the place in the order that an item claims: charcoal, 6, claims 3, and the poisonous
    // mushroom, 7, claims 5. Dropped at any other time they are refused like a food out of turn.
    const int passesFor = itemNo == ITEM_NO_SUMI          ? ITEM_NO_SHOYU
                          : itemNo == ITEM_NO_DOKU_KINOKO ? ITEM_NO_KINOKO
                                                          : itemNo;
    if (passesFor != nabeStep || !lands(item, nabeSwipeHitAreaMC)) return false;
    // The pot on view is the one left by the previous food, so nabeStep - 1 finds it. Charcoal
    // dropped at step 3 replaces pot 2 with pot 6. This must run before approve raises nabeStep.
    replace(pot(nabeStep - 1), pot(itemNo));
    soundControler("SE_SUITEKI");
    if (itemNo == ITEM_NO_SUMI) {
      serve({shSumiMC, mamaSumiMC, papaSumiMC});
      beginEnding(BAD_END_SUMI, 1, STEP_SUMI_BAD);
    } else if (itemNo == ITEM_NO_DOKU_KINOKO) {
      serve({shDokuMC, mamaDokuMC, papaDokuMC, dokuAirMC});
      beginEnding(BAD_END_DOKU_KINOKO, 2, STEP_DOKU_KINOKO_BAD);
    } else {
      approve();
    }
    return true;
  }

  void moveTileEnd() override {
    // Away from tile 1 the kotatsu is closed again. Back on tile 1 its area returns and the scroll
    // buttons go, so it has to be opened for each trip.
    if (tileNowNo != 1) return mcStop(kotatuMC, 1);
    kotatuHitAreaMC.show();
    soundControler("SE_GUTUGUTU");
    moveBtnVisible(false);
  }

  void beginScroll() {
    if (tileNowNo == 2) soundControler("SE_GUTUGUTU_STOP");
    changeAnimStat(STEP_MOVE);
  }

  // Leaves one of the bubble's five foods visible. It is not called after the last food, when
  // nabeStep is 6 and none would match.
  void askForFood() {
    for (int food = 1; food <= CLEAR_FOOD_NUM; ++food) {
      mowaMC.clip("_food" + std::to_string(food) + "MC").setVisible(food == nabeStep);
    }
    mowaMC.gotoAndPlay("MOWA_OPEN");
  }

  /// False if the bar is full, or the notice that says so is still up.
  bool take(Item itemNo, Clip& notice, Clips gone) {
    if (notice.isPlaying()) return false;
    // At the start all five places are full, so the first attempt brings up the notice. One right
    // food in the pot lowers the count to 4 and makes room for one item.
    if (itemHaveNum >= ITEM_HAVE_MAX) {
      notice.playAll();
      return false;
    }
    pickUp(itemNo, gone);
    ++itemHaveNum;
    return true;
  }

  void openKotatsu() {
    kotatuHitAreaMC.hide();
    mcStop(kotatuMC, 2);
    moveBtnVisible(true);
    soundControler("SE_BASA_SMALL");
  }

  void sitUp() {
    kinokoHitAreaMC.hide();
    // Puts the clip back to its start, so the hero can be tapped again if the mushroom was missed.
    rewind({shYokeruMC});
    shNormalMC.show();
    changeAnimStat(STEP_TAIKI);
  }

  void approve() {
    // Compares before nabeStep is raised, so 5 means that the last food has just gone in. The
    // ending is set now, but the approval still plays first in STEP_NABE_IN.
    nabeStep == CLEAR_FOOD_NUM ? beginEnding(CLEAR_END, 3, STEP_NABE_IN) : changeAnimStat(STEP_NABE_IN);
    mowaMC.gotoAndPlay("MOWA_CLOSE");
    mamaNormalMC.hide();
    start({mamaSeikaiMC});
    ++nabeStep;
    --itemHaveNum;
  }

  void endApproval() {
    rewind({mamaSeikaiMC});
    // The ending set by approve tells the last food from the earlier four, which go back to idle
    // with the next request.
    if (badEndNo == CLEAR_END) {
      serve({shClearMC, mamaClearMC, papaClearMC});
      return beginWait(STEP_CLEAR_END);
    }
    mamaNormalMC.show();
    askForFood();
    changeAnimStat(STEP_TAIKI);
  }

  // Clears the bubble and the three seated figures before the ending's clips start; each caller
  // supplies a clip for all three.
  void serve(Clips diners) {
    dismiss({mowaMC, shNormalMC, mamaNormalMC, papaNormalMC});
    start(diners);
  }
};

// Constructing this object ties the name to the class.
const runtime::ClipClass<STAGE_NABE> registered("STAGE_NABE");

}  // namespace
