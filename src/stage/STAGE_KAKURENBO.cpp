/*
 * Runs a hide-and-seek stage on two neighbouring views, with a separate standing hero clip for
 * each. While the view scrolls, runStep fades one hero out and the other in. Crouching on the
 * right makes it possible to loosen the towel without being noticed, take it and drop it on the
 * hero, which clears the stage. The tree, the manhole and a towel loosened while standing each
 * lead to a bad ending. isShKagamu links these parts: it decides what the towel does and which
 * clip fades out.
 */
#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// Hide-and-seek. Nothing in the park is tall enough to hide the hero, but under a long towel he passes for a bench.
class STAGE_KAKURENBO : public STAGE_BASE {
 public:
  STAGE_KAKURENBO() : STAGE_BASE("KAKURENBO", ITEM_NO_TAORU) {}

 private:
  enum Item { ITEM_NO_TAORU = 1 };
  enum Tap { TAP_GET_TAORU = 1, TAP_START_TAORU, TAP_TREE, TAP_MIZO, TAP_KAGAMU };
  enum Ending { BAD_END_TAORU = 1, BAD_END_TREE, BAD_END_MIZO };
  enum Step {
    STEP_TAIKI = 1,
    STEP_OP,
    STEP_MOVE,
    STEP_TAORU_BAD = 100,
    STEP_MIZO_BAD = 200,
    STEP_TREE_BAD = 300,
    STEP_SH_KAGAMI = 400,
    STEP_TAORU_STOP,
    STEP_CLEAR
  };
  static constexpr int TILE_LEFT = 1;
  static constexpr double CROSS_FADE_STEP = 0.1;

  Clip& shOpMC = idling("_shOpMC");
  Clip& shLeftMC = waiting("_shLeftMC");
  Clip& shRightMC = waiting("_shRightMC");
  Clip& shKagamuMC = waiting("_shKagamuMC");
  Clip& shTaoruMC = waiting("_shTaoruMC");
  Clip& shTreeKakureMC = waiting("_shTreeKakureMC");
  Clip& shMizoKakureMC = waiting("_shMizoKakureMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& yokyaOpMC = idling("_yokyaOpMC");
  Clip& yokyaTaoruMC = waiting("_yokyaTaoruMC");
  Clip& yokyaTreeMC = waiting("_yokyaTreeMC");
  Clip& yokyaMizoMC = waiting("_yokyaMizoMC");
  Clip& yokyaClearMC = waiting("_yokyaClearMC");
  Clip& meganeOpMC = idling("_meganeOpMC");
  Clip& heroinOpMC = idling("_heroinOpMC");
  Clip& heroinKakureMC = standing("_heroinKakureMC");
  Clip& heroinClearMC = waiting("_heroinClearMC");
  Clip& taoruNormalMC = idling("_taoruNormalMC");
  Clip& taoruShFaceMC = waiting("_taoruShFaceMC");
  Clip& taoruTreeMC = waiting("_taoruTreeMC");
  Clip& mizoOpenMC = standing("_mizoOpenMC");
  // Hidden until the towel has finished falling, so it can't be taken in mid-fall.
  Clip& taoruGetHitAreaMC = hidden(tapArea("_taoruGetHitAreaMC", TAP_GET_TAORU));
  Clip& taoruStartHitAreaMC = tapArea("_taoruStartHitAreaMC", TAP_START_TAORU);
  Clip& heroinHitAreaMC = tapArea("_heroinHitAreaMC", TAP_KAGAMU);
  Clip& shSwipeMC = dropZone("_shSwipeMC");

  bool isShKagamu = false;

  void _start() override {
    picture("_treeOkuMC");
    tapArea("_treeHitAreaMC", TAP_TREE);
    tapArea("_mizoHitAreaMC", TAP_MIZO);
    // A retry skips the opening and goes straight to the state that STEP_OP would have left
    // behind, including the classmate's clip at its last frame.
    if (!isRetry()) return leaveIdle(STEP_OP);
    leaveHeroAlone();
    skipToEnd(yokyaOpMC);
  }

  void runStep() override {
    switch (animStat) {
      case STEP_OP:
        // The end of this one clip closes the whole opening, and the other opening clips are
        // dismissed with it.
        if (!finished(meganeOpMC)) break;
        leaveHeroAlone();
        backToIdle();
        soundControler("STOP_SE_AZE_RUN");
        break;
      case STEP_TAIKI:
        // The scroll is noticed here by polling, so a fade can begin only from the idle step.
        if (tileMoveFlg > 0) beginCrossFade();
        break;
      case STEP_MOVE:
        crossFade();
        break;
      case STEP_SH_KAGAMI:
        if (finished(shKagamuMC)) backToIdle();
        break;
      case STEP_TAORU_STOP:
        if (!finished(taoruTreeMC)) break;
        taoruGetHitAreaMC.show();
        soundControler("SE_FLY_STOP");
        backToIdle();
        break;
      case STEP_TAORU_BAD:
        hear(taoruShFaceMC);
        if (reached(yokyaTaoruMC, "GOTO_RESULT")) gotoResult("BAD1");
        break;
      case STEP_TREE_BAD:
        hear(yokyaTreeMC);
        if (shTreeKakureMC.currentLabel() == "SE_KUSA_KAKIWAKE") soundControler("SE_KUSA");
        if (shTreeKakureMC.currentLabel() == "GOTO_RESULT") gotoResult("BAD2");
        break;
      case STEP_MIZO_BAD:
        hear(shMizoKakureMC);
        if (reached(yokyaMizoMC, "GOTO_RESULT")) gotoResult("BAD3");
        break;
      case STEP_CLEAR:
        hear({heroinClearMC, yokyaClearMC});
        if (reached(shClearMC, "GOTO_RESULT")) gotoResult("CLEAR1");
        break;
    }
  }

  void tapped(int code) override {
    if (code == TAP_GET_TAORU) pickUp(ITEM_NO_TAORU, {taoruTreeMC, taoruGetHitAreaMC, heroinKakureMC, heroinHitAreaMC});
    if (code == TAP_START_TAORU) looseTowel();
    if (code == TAP_TREE) hideBehindTree();
    if (code == TAP_MIZO) hideInManhole();
    if (code == TAP_KAGAMU) crouch();
  }

  bool dropped(const ItemMC& item) override {
    // The towel works only in the right-hand view, because the clear ending replaces the hero who
    // stands there.
    if (!lands(item, shSwipeMC) || tileNowNo == TILE_LEFT) return false;
    park(shSwipeMC);
    replace(shRightMC, shClearMC);
    start({heroinClearMC, yokyaClearMC});
    soundControler("SE_PAKA");
    beginEnding(CLEAR_END, 4, STEP_CLEAR);
    return true;
  }

  void callBackItemGet(int /*itemNo*/) override {
    // Taking the towel ends the crouch on screen, and shRightMC must be standing again because
    // dropped() later replaces it.
    shKagamuMC.hide();
    stand(shRightMC);
  }

  static void stand(Clip& hero) {
    // A finished cross-fade leaves the hero at alpha 0, so he would be invisible without this.
    hero.setAlpha(1);
    start({hero});
    skipToEnd(hero);
  }

  void leaveHeroAlone() {
    dismiss({shOpMC, heroinOpMC, meganeOpMC});
    stand(shLeftMC);
  }

  // tileNowNo already names the destination while the view is still moving, which is why it picks
  // the arriving hero.
  Clip& arrivingHero() const { return tileNowNo == TILE_LEFT ? shLeftMC : shRightMC; }

  void beginCrossFade() {
    // Set to zero before the clip starts, or he would flash up at full strength for a frame.
    arrivingHero().setAlpha(0);
    start({arrivingHero()});
    changeAnimStat(STEP_MOVE);
  }

  void crossFade() {
    const bool toLeft = tileNowNo == TILE_LEFT;
    Clip& arriving = arrivingHero();
    Clip& left = toLeft ? shRightMC : shLeftMC;
    // A crouching hero who leaves to the left is shown by shKagamuMC, so that clip has to fade in
    // place of shRightMC.
    Clip& fading = toLeft && isShKagamu ? shKagamuMC : left;
    arriving.setAlpha(arriving.alpha() + CROSS_FADE_STEP);
    fading.setAlpha(fading.alpha() - CROSS_FADE_STEP);
    // The scroll, not the alpha, ends the fade. If it stops after four steps the arriving hero is
    // at 0.4, and the lines below bring him to 1 and the other to 0.
    if (tileMoveFlg > 0) return;
    arriving.setAlpha(1);
    if (toLeft && isShKagamu) endCrouch();
    left.setAlpha(0);
    rewind({left});
    changeAnimStat(STEP_TAIKI);
  }

  void crouch() {
    dismiss({heroinHitAreaMC, shRightMC});
    start({shKagamuMC, heroinKakureMC});
    isShKagamu = true;
    soundControler("SE_KUSA_KAKIWAKE");
    leaveIdle(STEP_SH_KAGAMI);
  }

  void endCrouch() {
    isShKagamu = false;
    // The fade has used up this clip's alpha, so it is restored for the next crouch.
    shKagamuMC.setAlpha(1);
    rewind({shKagamuMC});
    mcStop(heroinKakureMC, 1);
    // The spot can be tapped again only while the towel has yet to be taken, since crouching
    // serves no other purpose.
    if (!getHaveItem(ITEM_NO_TAORU)) heroinHitAreaMC.show();
  }

  void looseTowel() {
    dismiss({taoruNormalMC, taoruStartHitAreaMC});
    // The same tap has two outcomes: crouching, the towel falls and can be picked up; standing, it
    // leads to the first bad ending.
    if (isShKagamu) {
      start({taoruTreeMC});
      return leaveIdle(STEP_TAORU_STOP);
    }
    replace(shRightMC, shTaoruMC);
    start({taoruShFaceMC, yokyaTaoruMC});
    beginEnding(BAD_END_TAORU, 1, STEP_TAORU_BAD);
  }

  void hideBehindTree() {
    replace(shLeftMC, shTreeKakureMC);
    // yokyaOpMC rests on its last frame after the opening, or after the skip on a retry, so it is
    // the clip to replace here.
    replace(yokyaOpMC, yokyaTreeMC);
    soundControler("SE_CHAR_TAP");
    beginEnding(BAD_END_TREE, 2, STEP_TREE_BAD);
  }

  void hideInManhole() {
    replace(shLeftMC, shMizoKakureMC);
    replace(yokyaOpMC, yokyaMizoMC);
    start({mizoOpenMC});
    soundControler("SE_KINZOKU_HAZUSU");
    beginEnding(BAD_END_MIZO, 3, STEP_MIZO_BAD);
  }
};

const runtime::ClipClass<STAGE_KAKURENBO> registered("STAGE_KAKURENBO");

}  // namespace
