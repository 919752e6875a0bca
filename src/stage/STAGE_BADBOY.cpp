/*
 * Plays a stage in which the hero's state decides how meeting the delinquents ends. Items dropped
 * on him change `shStep`: the wig and the ghost each displace the other and return it to the
 * player, while the talisman ends the stage at once. The camera and a tap move `sotyoStep` forward
 * until the ghost becomes an item. Each animation has a step of its own, and `runStep` waits for
 * its clip to finish before the state moves on or the result opens.
 */
#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// Delinquents block the way home. Only the camera sees the ghost of their old boss, who could lend the hero some
/// nerve.
class STAGE_BADBOY : public STAGE_BASE {
 public:
  STAGE_BADBOY() : STAGE_BASE("BADBOY", ITEM_NO_SOTYO, STEP_TAIKI) {}

 private:
  enum Item { ITEM_NO_KATSURA = 1, ITEM_NO_OFUDA, ITEM_NO_SOTYO };
  enum Tap { TAP_OFUDA = 1, TAP_SOTYO, TAP_YANKEE = 100 };
  enum Ending { BAD_END_DEKUNOBO = 1, BAD_END_KATSURA, BAD_END_OFUDA };
  enum Step {
    STEP_TAIKI = 1,
    STEP_OP,
    STEP_SOUL_IN,
    STEP_HYOUI,
    STEP_SOUL_OUT,
    STEP_DEKUNOBO = 100,
    STEP_KATSURA_DEKUNOBO = 200,
    STEP_OFUDA = 300,
    STEP_CLEAR = 400
  };
  enum class Hero { Plain, Wig, Possessed };
  // Moves forward only. Once Taken, the camera methods no longer bring the ghost out, even while
  // the hero is possessed or the item is back with the player.
  enum class Ghost { Unseen, Photographed, Taken };

  Clip& shOpMC = idling("_shOpMC");
  Clip& shKatsuraTaikiMC = hidden(picture("_shKatsuraTaikiMC"));
  Clip& shHyouiMC = waiting("_shHyouiMC");
  Clip& shDekunoboMC = waiting("_shDekunoboMC");
  Clip& shKatsuraDekunoboMC = waiting("_shKatsuraDekunoboMC");
  Clip& shOfudaMC = waiting("_shOfudaMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& yankeeNormalMC = idling("_yankeeNormalMC");
  Clip& yankeeHatenaMC = waiting("_yankeeHatenaMC");
  Clip& yankeeClearMC = waiting("_yankeeClearMC");
  Clip& yokyaNormalMC = idling("_yokyaNormalMC");
  Clip& yokyaHatenaMC = waiting("_yokyaHatenaMC");
  Clip& yokyaClearMC = waiting("_yokyaClearMC");
  Clip& sotyoMC = hidden(idling("_sotyoMC"));
  Clip& soulInMC = waiting("_soulInMC");
  Clip& soulOutMC = waiting("_soulOutMC");
  Clip& ofudaMC = tapArea("_ofudaMC", TAP_OFUDA);
  Clip& sotyoHitAreaMC = hidden(tapArea("_sotyoHitAreaMC", TAP_SOTYO));
  Clip& yankeeHitAreaMC = tapArea("_yankeeHitAreaMC", TAP_YANKEE);
  Clip& shSwipeHitAreaMC = dropZone("_shSwipeHitAreaMC");
  Hero shStep = Hero::Plain;
  Ghost sotyoStep = Ghost::Unseen;

  void _start() override {
    // A retry shows the opening's last frame and does not enter STEP_OP, so `endOpening` is not
    // run. The wig is handed out either way.
    if (isRetry()) {
      skipToEnd(shOpMC);
    } else {
      takeOver(STEP_OP);
      soundControler("SE_AZE_WALK");
    }
    getNoPopItem(ITEM_NO_KATSURA);
  }

  void runStep() override {
    switch (animStat) {
      case STEP_OP:
        if (finished(shOpMC)) endOpening();
        break;
      case STEP_SOUL_IN:
        if (finished(soulInMC)) beginPossession();
        break;
      case STEP_HYOUI:
        if (finished(shHyouiMC)) endPossession();
        break;
      case STEP_SOUL_OUT:
        if (finished(soulOutMC)) catchSoul();
        break;
      case STEP_DEKUNOBO:
        hear(yankeeHatenaMC);
        if (finished(shDekunoboMC)) gotoResult("BAD1");
        break;
      case STEP_KATSURA_DEKUNOBO:
        hear(yankeeHatenaMC);
        if (finished(shKatsuraDekunoboMC)) gotoResult("BAD2");
        break;
      case STEP_OFUDA:
        if (finished(shOfudaMC)) gotoResult("BAD3");
        break;
      case STEP_CLEAR:
        hear(yankeeClearMC);
        if (finished(shClearMC)) gotoResult("CLEAR1");
        break;
    }
  }

  void tapped(int code) override {
    if (code == TAP_OFUDA) pickUp(ITEM_NO_OFUDA, {ofudaMC});
    if (code == TAP_SOTYO) takeSoul();
    if (code == TAP_YANKEE) confront();
  }

  bool dropped(const ItemMC& item) override {
    // An item let go elsewhere changes nothing, and the caller learns that from the false.
    if (!lands(item, shSwipeHitAreaMC)) return false;
    if (item.itemNo() == ITEM_NO_KATSURA) wearWig();
    if (item.itemNo() == ITEM_NO_OFUDA) stickTalisman();
    if (item.itemNo() == ITEM_NO_SOTYO) letSoulIn();
    return true;
  }

  void startCameraProces() override {
    if (sotyoStep != Ghost::Taken) sotyoMC.show();
  }

  void endCameraProces() override {
    // Only the first shot hides the ghost again. From then on this returns early, and the ghost
    // stays as the other two camera methods left it.
    if (sotyoStep != Ghost::Unseen) return;
    mcStop(*cameraBtn, 1);
    sotyoMC.hide();
    sotyoStep = Ghost::Photographed;
  }

  void openEndCameraProces() override {
    if (sotyoStep == Ghost::Taken) return;
    // The one place that brings out the ghost's tap area, which `takeSoul` depends on.
    reveal({sotyoMC, sotyoHitAreaMC});
  }

  // Covers the hero's three standing looks: plain on the end of the opening, in the wig, and
  // possessed on the end of `shHyouiMC`. Callers need not know which one is showing.
  void hideIdleHero() { conceal({shOpMC, shKatsuraTaikiMC, shHyouiMC}); }

  void endOpening() {
    changeAnimStat(STEP_TAIKI);
    soundControler("SE_AZE_WALK_STOP");
    checkFooterUp();
  }

  void takeSoul() {
    pickUp(ITEM_NO_SOTYO, {sotyoMC, sotyoHitAreaMC});
    sotyoStep = Ghost::Taken;
  }

  void wearWig() {
    hideIdleHero();
    shKatsuraTaikiMC.show();
    // Has to be asked before `shStep` becomes Wig. The wig shows at once, while the ghost is still
    // leaving; `catchSoul` gives it back as an item when that clip ends.
    if (shStep == Hero::Possessed) {
      start({soulOutMC});
      changeAnimStat(STEP_SOUL_OUT);
      soundControler("SE_SOUL_OUT");
    }
    shStep = Hero::Wig;
    soundControler("SE_PAKA");
  }

  void catchSoul() {
    getItem(ITEM_NO_SOTYO);
    changeAnimStat(STEP_TAIKI);
    rewind({soulOutMC});
    soundControler("SE_SOUL_OUT_STOP");
  }

  // `shStep` keeps its old value through both possession clips, so that `endPossession` can still
  // tell whether a wig was worn.
  void letSoulIn() {
    start({soulInMC});
    changeAnimStat(STEP_SOUL_IN);
    soundControler("SE_SOUL_IN");
  }

  void beginPossession() {
    // Hiding comes first because `shHyouiMC` is among the clips it conceals. The rewind is for a
    // repeat: the ghost can be driven out by the wig and let in again.
    hideIdleHero();
    rewind({shHyouiMC});
    start({shHyouiMC});
    changeAnimStat(STEP_HYOUI);
    soundControler("SE_SH_KAIHO");
  }

  void endPossession() {
    // The wig goes back to the player, who can put it on the hero again; testing after the next
    // line would lose it.
    if (shStep == Hero::Wig) getItem(ITEM_NO_KATSURA);
    shStep = Hero::Possessed;
    changeAnimStat(STEP_TAIKI);
  }

  void stickTalisman() {
    park(shSwipeHitAreaMC);
    hideIdleHero();
    start({shOfudaMC});
    // Here the departing ghost is only for show: STEP_OFUDA waits for the talisman clip alone, and
    // `catchSoul` is not reached.
    if (shStep == Hero::Possessed) start({soulOutMC});
    soundControler("SE_MEKURI");
    beginEnding(BAD_END_OFUDA, 3, STEP_OFUDA);
  }

  void confront() {
    dismiss({yankeeHitAreaMC, yankeeNormalMC, yokyaNormalMC});
    hideIdleHero();
    // Plain leads to BAD1, Wig to BAD2 and Possessed to CLEAR1, each through the step that
    // `runStep` then waits in.
    switch (shStep) {
      case Hero::Plain:
        start({shDekunoboMC, yankeeHatenaMC, yokyaHatenaMC});
        beginEnding(BAD_END_DEKUNOBO, 1, STEP_DEKUNOBO);
        break;
      case Hero::Wig:
        start({shKatsuraDekunoboMC, yankeeHatenaMC, yokyaHatenaMC});
        beginEnding(BAD_END_KATSURA, 2, STEP_KATSURA_DEKUNOBO);
        break;
      case Hero::Possessed:
        start({shClearMC, yankeeClearMC, yokyaClearMC});
        beginEnding(CLEAR_END, 4, STEP_CLEAR);
        break;
    }
    soundControler("SE_AZE_WALK_SHORT");
  }
};

// The class is local to this file, so this object, built at program start, is what makes it known
// outside under its name.
const runtime::ClipClass<STAGE_BADBOY> registered("STAGE_BADBOY");

}  // namespace
