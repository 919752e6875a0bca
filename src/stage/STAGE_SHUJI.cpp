/*
 * Runs the calligraphy puzzle as a step machine: taps collect items, a drop is turned into one
 * action, and that action swaps clips and moves animStat. runStep() then polls the clips of the
 * current step and either goes back to STEP_TAIKI or asks for a result. For the clear, the sheet
 * must be laid, the ink poured into the bucket and the mop dipped before the inked mop is dropped
 * on the sheet. Two bool flags keep that order, and shHatenaFlg picks the clips for a hero who is
 * handed a mop too early.
 */
#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// Calligraphy class. Brush and paper are too small for the hero; a mop, a bucket and a poster sheet are just right.
class STAGE_SHUJI : public STAGE_BASE {
 public:
  STAGE_SHUJI() : STAGE_BASE("SHUJI", ITEM_NO_MOPPU_SUMI) {}

 private:
  enum Item { ITEM_NO_FUDE = 1, ITEM_NO_SUMI, ITEM_NO_MOZOSHI, ITEM_NO_MOPPU_NORMAL, ITEM_NO_MOPPU_SUMI };
  enum Tap { TAP_INK = 1, TAP_PAPER, TAP_LOCKER, TAP_MOP };
  enum Ending { BAD_END_SMALL_FUDE = 1, BAD_END_SUMI, BAD_END_UNBALANCE };
  // Values without an initialiser count on from the one before, so the bucket and sheet steps are
  // 400, 401 and 402, while STEP_CLEAR is pinned at 404.
  enum Step {
    STEP_TAIKI = 1,
    STEP_HATENA,
    STEP_SMALL_FUDE = 100,
    STEP_SUMI = 200,
    STEP_UNBALANCE = 300,
    STEP_BAKETSU_SUMI = 400,
    STEP_BAKETSU_MOPPU,
    STEP_MOZOSHI_SET,
    STEP_CLEAR = 404
  };
  enum class Puzzled { SeatedMop, SeatedInkedMop, StandingMop };
  static constexpr int LOCKER_SHUT = 1, LOCKER_OPEN = 2, PAPER_GONE = 2;

  Clip& shTaikiMC = picture("_shTaikiMC");
  Clip& shFudeMC = waiting("_shFudeMC");
  Clip& shFudeUdeMC = waiting("_shFudeUdeMC");
  Clip& shSumiMC = waiting("_shSumiMC");
  Clip& shSumiUdeMC = waiting("_shSumiUdeMC");
  Clip& shStandMC = waiting("_shStandMC");
  Clip& shUnbalanceMC = waiting("_shUnbalanceMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& shHatena1MC = waiting("_shHatena1MC");
  Clip& shHatena2MC = waiting("_shHatena2MC");
  Clip& shHatena3MC = waiting("_shHatena3MC");
  Clip& meganeTaikiMC = picture("_meganeTaikiMC");
  Clip& meganeClearMC = waiting("_meganeClearMC");
  Clip& meganeClearTemaeMC = waiting("_meganeClearTemaeMC");
  Clip& mobClearMC = waiting("_mobClearMC");
  Clip& deskMC = picture("_deskMC");
  Clip& chairMC = picture("_chairMC");
  Clip& suzuriMC = picture("_suzuriMC");
  Clip& hanshiNormalMC = picture("_hanshiNormalMC");
  Clip& hanshiFudeMC = waiting("_hanshiFudeMC");
  Clip& moveKaguMC = waiting("_moveKaguMC");
  Clip& sumiMC = tapArea("_sumiMC", TAP_INK);
  Clip& sumiKoboreMC = waiting("_sumiKoboreMC");
  Clip& sumiShitatariMC = waiting("_sumiShitatariMC");
  Clip& mozoshiMC = standing("_mozoshiMC");
  Clip& mozoshiHitAreaMC = tapArea("_mozoshiHitAreaMC", TAP_PAPER);
  Clip& mozoshiMoveMC = waiting("_mozoshiMoveMC");
  Clip& lockerMC = standing("_lockerMC");
  Clip& moppuMC = hidden(picture("_lockerMC._moppuMC"));
  Clip& lockerHitAreaMC = tapArea("_lockerHitAreaMC", TAP_LOCKER);
  Clip& moppuHitAreaMC = hidden(tapArea("_moppuHitAreaMC", TAP_MOP));
  Clip& baketsuMC = picture("_baketsuMC");
  Clip& baketsuSumiMC = waiting("_baketsuSumiMC");
  Clip& baketsuMoppuMC = waiting("_baketsuMoppuMC");
  Clip& shSwipeHitAreaMC = dropZone("_shSwipeHitAreaMC");
  Clip& shStandSwipeHitAreaMC = dropZone("_shStandSwipeHitAreaMC");
  Clip& baketsuSwipHitAreaMC = dropZone("_baketsuSwipHitAreaMC");
  Clip& yukaSwipHitAreaMC = dropZone("_yukaSwipHitAreaMC");
  Clip& yukaMozoshiSwipHitAreaMC = dropZone("_yukaMozoshiSwipHitAreaMC");

  // Chooses the puzzled clip, the idle clip and the mop that comes back. It must not change during
  // STEP_HATENA, or giveMopBack() would rewind another clip than the one puzzleHero() started.
  Puzzled shHatenaFlg = Puzzled::SeatedMop;
  // Both are raised in runStep() when the animation is over, not at the drop, so a sheet still
  // sliding or ink still pouring does not count yet.
  bool mozoshiSetFlg = false, sumiUsedFlg = false;

  Clip& hatenaMC() const {
    if (shHatenaFlg == Puzzled::StandingMop) return shHatena3MC;
    return shHatenaFlg == Puzzled::SeatedMop ? shHatena1MC : shHatena2MC;
  }
  Clip& idleHero() const { return shHatenaFlg == Puzzled::StandingMop ? shStandMC : shTaikiMC; }

  void _start() override { getNoPopItem(ITEM_NO_FUDE); }

  void runStep() override {
    switch (animStat) {
      case STEP_HATENA:
        if (finished(hatenaMC())) giveMopBack();
        break;
      case STEP_SMALL_FUDE:
        if (holdsUpWork(shFudeMC, shFudeUdeMC)) gotoResult("BAD1");
        break;
      case STEP_SUMI:
        hear(sumiKoboreMC);
        if (reached(shSumiMC, "RESULT_START")) gotoResult("BAD2");
        break;
      case STEP_UNBALANCE:
        if (holdsUpWork(shUnbalanceMC, mozoshiMoveMC)) gotoResult("BAD3");
        break;
      case STEP_BAKETSU_SUMI:
        if (!finished(baketsuSumiMC)) break;
        sumiUsedFlg = true;
        soundControler("SE_SOSOGU_STOP");
        return changeAnimStat(STEP_TAIKI);
      case STEP_BAKETSU_MOPPU:
        if (!finished(baketsuMoppuMC)) break;
        // The inked mop is handed out after the dipping clip has ended, not by dipMop(). It is an
        // item of its own, 5, beside the plain mop, 4.
        pickUp(ITEM_NO_MOPPU_SUMI, {baketsuMoppuMC});
        return changeAnimStat(STEP_TAIKI);
      case STEP_MOZOSHI_SET:
        if (!finished(mozoshiMoveMC)) break;
        mozoshiSetFlg = true;
        return changeAnimStat(STEP_TAIKI);
      case STEP_CLEAR:
        if (hear(shClearMC) == "SE_MEKURI") mozoshiMoveMC.hide();
        // The result waits on meganeClearTemaeMC rather than on the hero's clip, so perform() has
        // to set it playing or the stage would stay in this step.
        if (outlasted(meganeClearTemaeMC, 0.5)) gotoResult("CLEAR1");
        break;
    }
  }

  /// Hides `leftBehind` as the hero lifts his sheet; true when the result is due.
  bool holdsUpWork(const Clip& hero, Clip& leftBehind) {
    if (hero.currentLabel() == "SE_MEKURI") leftBehind.hide();
    return reached(hero, "RESULT_START");
  }

  void tapped(int code) override {
    if (code == TAP_INK) pickUp(ITEM_NO_SUMI, {sumiMC});
    if (code == TAP_MOP) pickUp(ITEM_NO_MOPPU_NORMAL, {moppuMC, moppuHitAreaMC});
    if (code == TAP_LOCKER) toggleLocker();
    if (code != TAP_PAPER) return;
    pickUp(ITEM_NO_MOZOSHI, {mozoshiHitAreaMC});
    // Only the hit area goes to pickUp(); the picture stays and is switched to its second frame.
    mcStop(mozoshiMC, PAPER_GONE);
  }

  void toggleLocker() {
    const bool opening = lockerMC.currentFrame() == LOCKER_SHUT;
    mcStop(lockerMC, opening ? LOCKER_OPEN : LOCKER_SHUT);
    // The mop shows only in an open locker, and only while getHaveItem() denies having it, so
    // reopening the locker does not offer a second one. The hit area copies the result and
    // therefore has to be set after it.
    moppuMC.setVisible(opening && !getHaveItem(ITEM_NO_MOPPU_NORMAL));
    moppuHitAreaMC.setVisible(moppuMC.visible());
    soundControler(opening ? "SE_LOCKER_OPEN" : "SE_LOCKER_CLOSE");
  }

  bool dropped(const ItemMC& item) override {
    const Action action = actionFor(item);
    if (action) (this->*action)();
    return action != nullptr;
  }

  using Action = void (STAGE_SHUJI::*)();

  // An item may touch several zones at once, so the order of the tests decides. Ink over both
  // bucket and hero is poured, not squeezed, and a plain mop over a dry bucket is refused even if
  // it also touches the hero. Null means the item does not belong there, and dropped() then
  // reports false.
  Action actionFor(const ItemMC& item) const {
    const bool onSeated = lands(item, shSwipeHitAreaMC), onStanding = lands(item, shStandSwipeHitAreaMC);
    const bool onBucket = lands(item, baketsuSwipHitAreaMC);
    // The standing hero and the sheet on the floor count as one target, but only once the sheet
    // lies still.
    const bool onLaidPaper = mozoshiSetFlg && (onStanding || lands(item, yukaMozoshiSwipHitAreaMC));
    switch (item.itemNo()) {
      case ITEM_NO_FUDE:
        if (onSeated) return &STAGE_SHUJI::writeAtDesk;
        return onLaidPaper ? &STAGE_SHUJI::writeTiny : nullptr;
      case ITEM_NO_SUMI:
        if (onBucket) return &STAGE_SHUJI::pourInk;
        return onSeated ? &STAGE_SHUJI::squeezeInk : nullptr;
      case ITEM_NO_MOZOSHI:
        return onSeated || lands(item, yukaSwipHitAreaMC) ? &STAGE_SHUJI::layPaper : nullptr;
      case ITEM_NO_MOPPU_NORMAL:
        if (onBucket) return sumiUsedFlg ? &STAGE_SHUJI::dipMop : nullptr;
        return onSeated || (onStanding && shHatenaFlg == Puzzled::StandingMop) ? &STAGE_SHUJI::puzzleHero : nullptr;
      // Of the five items, only ITEM_NO_MOPPU_SUMI is left for this branch.
      default:
        if (onSeated) return &STAGE_SHUJI::puzzleHero;
        return onLaidPaper ? &STAGE_SHUJI::perform : nullptr;
    }
  }

  void writeAtDesk() {
    shTaikiMC.hide();
    start({shFudeMC, shFudeUdeMC, hanshiFudeMC});
    soundControler("SE_PAKA");
    // The second argument is the sticker number: 1 to 3 for the bad endings in order, 4 for the
    // clear.
    beginEnding(BAD_END_SMALL_FUDE, 1, STEP_SMALL_FUDE);
  }

  void squeezeInk() {
    replace(shTaikiMC, shSumiMC);
    for (Clip* showsItself : {&shSumiUdeMC, &sumiShitatariMC, &sumiKoboreMC}) showsItself->play();
    soundControler("SE_PAKA");
    beginEnding(BAD_END_SUMI, 2, STEP_SUMI);
  }

  void writeTiny() {
    replace(shStandMC, shUnbalanceMC);
    beginEnding(BAD_END_UNBALANCE, 3, STEP_UNBALANCE);
  }

  void pourInk() {
    replace(baketsuMC, baketsuSumiMC);
    soundControler("SE_SOSOGU");
    changeAnimStat(STEP_BAKETSU_SUMI);
  }

  void dipMop() {
    shHatenaFlg = Puzzled::SeatedInkedMop;
    start({baketsuMoppuMC});
    changeAnimStat(STEP_BAKETSU_MOPPU);
  }

  void layPaper() {
    // From here on idleHero() is the standing clip. The seated zone is parked with it, because the
    // desk scene it belongs to is dismissed below.
    shHatenaFlg = Puzzled::StandingMop;
    park(shSwipeHitAreaMC);
    dismiss({shTaikiMC, deskMC, suzuriMC, chairMC, hanshiNormalMC});
    start({moveKaguMC, shStandMC});
    mozoshiMoveMC.play();
    changeAnimStat(STEP_MOZOSHI_SET);
  }

  void puzzleHero() {
    // The drop was accepted though it achieved nothing, so the mop has to come back: STEP_HATENA
    // plays the puzzled clip out and giveMopBack() undoes the swap.
    idleHero().hide();
    start({hatenaMC()});
    soundControler("SE_PAKA");
    changeAnimStat(STEP_HATENA);
  }

  void giveMopBack() {
    rewind({hatenaMC()});
    idleHero().show();
    // An inked mop reaches puzzleHero() through the seated zone alone, so StandingMop stands for
    // the plain mop here.
    getItem(shHatenaFlg == Puzzled::SeatedInkedMop ? ITEM_NO_MOPPU_SUMI : ITEM_NO_MOPPU_NORMAL);
    changeAnimStat(STEP_TAIKI);
  }

  void perform() {
    dismiss({shStandMC, meganeTaikiMC});
    start({shClearMC, meganeClearMC, mobClearMC});
    meganeClearTemaeMC.play();
    soundControler("SE_PAKA");
    beginEnding(CLEAR_END, 4, STEP_CLEAR);
  }
};

// The class sits in an unnamed namespace, so other files cannot name it; constructing this object
// at start-up is what ties it to the string.
const runtime::ClipClass<STAGE_SHUJI> registered("STAGE_SHUJI");

}  // namespace
