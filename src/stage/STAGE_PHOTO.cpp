/*
 * Plays a stage on two panels, where the goal is to press the shutter at the right moment. The
 * hero has one clip per panel, and followView fades him across when the view changes. To win, he
 * must be aboard the boat when the crab cuts its rope; drift then reads labels in the boat's clip
 * to scroll the view and to open and close the winning moment. Endings with a picture go through
 * takePhoto, while those of the crab and the tree have their own steps.
 */
#include "mc/ItemMC.h"
#include "mc/PhotoMC.h"
#include "runtime/Runtime.h"
#include "stage/STAGE_BASE.h"

namespace {

/// The class photo by the river. The hero only fits into the picture from far away, adrift in a boat.
class STAGE_PHOTO : public STAGE_BASE {
 public:
  STAGE_PHOTO() : STAGE_BASE("PHOTO", ITEM_NO_KANI) {}

 private:
  enum Item { ITEM_NO_KANI = 1 };
  enum Tap { TAP_STONE = 1, TAP_CRAB, TAP_BOAT, TAP_TREE, TAP_SHUTTER = 100 };
  enum Ending { BAD_END_MIKIRE = 1, BAD_END_KANI, BAD_END_KURI, BAD_END_BETUWAKU };
  enum Panel { PANEL_LEFT = 1, PANEL_RIGHT };
  // Ending 2 plays at 200 and ending 3 at 300. The endings that take a picture, the win included,
  // share 500.
  enum Step {
    STEP_TAIKI = 1,
    STEP_MOVE,
    STEP_KANI_MOVE,
    STEP_HIMO_CUT,
    STEP_HANTEI,
    STEP_KANI_END = 200,
    STEP_KURI_END = 300,
    STEP_KEKKA = 500
  };
  // The win's number follows those of the four failures, which use their ending number.
  static constexpr int CRAB_OUT_FRAME = 10, CLEAR_STICKER = 5;
  static constexpr double FADE_STEP = 0.1, TILE_WIDTH = 640, TILE_HEIGHT = 1120, SNAPSHOT_DENSITY = 1.5;

  Clip& shNormalMC = standing("_shNormalMC");
  Clip& shMoveMC = standing("_shMoveMC");
  Clip& shKuriMC = waiting("_shKuriMC");
  Clip& shKaniLeftMC = waiting("_shKaniLeftMC");
  Clip& shKaniRightMC = waiting("_shKaniRightMC");
  Clip& funeNormalMC = idling("_funeNormalMC");
  Clip& funeNormalShMC = hidden(idling("_funeNormalShMC"));
  Clip& funeMoveMC = waiting("_funeMoveMC");
  Clip& funeMoveShMC = waiting("_funeMoveShMC");
  Clip& himoNormalMC = idling("_himoNormalMC");
  Clip& himoCuttingMC = waiting("_himoCuttingMC");
  Clip& himoAfterCutMC = hidden(picture("_himoAfterCutMC"));
  Clip& kaniNormalMC = picture("_kaniNormalMC");
  Clip& kaniMoveMC = waiting("_kaniMoveMC");
  Clip& kuriFallMC = standing("_kuriFallMC");
  Clip& endMC = waiting("_endMC");
  PhotoMC& photoAnimMC = endMC.child<PhotoMC>("_photoAnimMC");
  Clip& stoneHitAreaMC = tapArea("_stoneHitAreaMC", TAP_STONE);
  Clip& kaniHitAreaMC = hidden(tapArea("_kaniHitAreaMC", TAP_CRAB));
  Clip& funeHitAreaMC = tapArea("_funeHitAreaMC", TAP_BOAT);
  Clip& dummyCameraBtn = button("_dummyCameraBtn", TAP_SHUTTER, "SE_CAMERA");
  Clip& himoSwipeHitAreaMC = dropZone("_himoSwipeHitAreaMC");
  Clip& shLeftSwipeHitAreaMC = dropZone("_shLeftSwipeHitAreaMC");
  Clip& shRightSwipeHitAreaMC = dropZone("_shRightSwipeHitAreaMC");

  // isHimoCut is never taken back. isOnFune falls again if the view goes right while the stage is
  // idle, and isClearTimming holds only for the winning stretch of the drift.
  bool isOnFune = false, isHimoCut = false, isHanteiStart = false, isClearTimming = false;
  int kaniSwipeFlg = 0;
  int heroTile = PANEL_RIGHT;  ///< Lags behind the view if that scrolls while the crab walks.

  void _start() override {
    for (const char* still :
         {"_yokyaMC", "_meganeMC", "_mobMC", "_stoneSmallMC", "_stoneBigMC", "_treeMC", "_ikegakiMC"})
      picture(still);
    for (const char* moving : {"_sanabashiMC", "_riverMC"}) idling(moving);
    tapArea("_kuriHitAreaMC", TAP_TREE);
    skipToEnd(shNormalMC);
    // He starts in the right panel, so his left-hand clip begins transparent, ready for fadeHero.
    shMoveMC.setAlpha(0);
    soundControler("SE_RIVER");
  }

  void _remove() override {
    photoAnimMC._remove();
    STAGE_BASE::_remove();
  }

  void runStep() override {
    switch (animStat) {
      case STEP_TAIKI:
        if (tileNowNo != heroTile) followView();
        break;
      // He fades while the view is still scrolling, and the first step after that sets the final
      // state.
      case STEP_MOVE:
        tileMoveFlg > 0 ? fadeHero() : arrive();
        break;
      case STEP_KANI_MOVE:
        keepTap();
        if (finished(kaniMoveMC)) changeAnimStat(STEP_TAIKI);
        break;
      case STEP_HIMO_CUT:
        if (finished(himoCuttingMC)) castOff();
        break;
      case STEP_HANTEI:
        drift();
        break;
      case STEP_KANI_END:
        if (reached(kaniSwipeFlg == PANEL_LEFT ? shKaniLeftMC : shKaniRightMC, "RESULT_START")) gotoResult("BAD2");
        break;
      case STEP_KURI_END:
        if (reached(shKuriMC, "RESULT_START")) gotoResult("BAD3");
        break;
      case STEP_KEKKA:
        if (reached(endMC, "RESULT_START")) gotoEndingResult();
        break;
    }
  }

  void tapped(int code) override {
    switch (code) {
      case TAP_STONE:
        return wakeCrab();
      case TAP_CRAB:
        return takeCrab();
      case TAP_BOAT:
        return board();
      case TAP_TREE:
        return shakeTree();
      case TAP_SHUTTER:
        // Off the boat the shutter gives ending 1 whatever the moment. On it, the flag kept by
        // drift decides between the win and ending 4.
        if (!isOnFune) return takePhoto(BAD_END_MIKIRE);
        return isClearTimming ? takePhoto(CLEAR_END) : takePhoto(BAD_END_BETUWAKU);
    }
  }

  bool dropped(const ItemMC& item) override {
    if (lands(item, himoSwipeHitAreaMC)) {
      cutRope();
    } else if (lands(item, shLeftSwipeHitAreaMC)) {
      if (isOnFune || tileNowNo == PANEL_RIGHT) return false;
      pinch(PANEL_LEFT, shLeftSwipeHitAreaMC, shMoveMC, shKaniLeftMC);
    } else {
      // His left-hand clip is started when he walks left and stopped by arrive on the right, so
      // while it plays he is not settled in this panel.
      if (!lands(item, shRightSwipeHitAreaMC) || shMoveMC.isPlaying() || isOnFune) return false;
      pinch(PANEL_RIGHT, shRightSwipeHitAreaMC, shNormalMC, shKaniRightMC);
    }
    return true;
  }

  // The drift scrolls the view during STEP_HANTEI, when followView and arrive do not run, so the
  // shutter has to be brought back here.
  void moveTileEnd() override {
    if (tileNowNo != PANEL_RIGHT || !isHanteiStart) return;
    moveBtnVisible(false);
    dummyCameraBtnVisible(true);
  }

  void dummyCameraBtnVisible(bool visible) { dummyCameraBtn.setVisible(visible); }

  void followView() {
    heroTile = tileNowNo;
    if (heroTile == PANEL_LEFT) {
      funeNormalShMC.hide();
      funeNormalMC.setVisible(!isHimoCut);
      dummyCameraBtnVisible(false);
    } else {
      // Scrolling right while idle takes him off the boat. The drift's own scroll does not come
      // through here, so he stays aboard and the shutter can win.
      isOnFune = false;
    }
    Clip& walker = heroTile == PANEL_LEFT ? shMoveMC : shNormalMC;
    // Transparent before it starts, so that he fades in and does not flash up at full strength.
    walker.setAlpha(0);
    start({walker});
    soundControler("SE_AZE_WALK_SHORT");
    changeAnimStat(STEP_MOVE);
  }

  // Going left, only the left clip changes and the right one keeps its alpha. Going right, the two
  // cross over. The number of steps depends on the scroll, so arrive sets the exact end values.
  void fadeHero() {
    shMoveMC.setAlpha(shMoveMC.alpha() + (heroTile == PANEL_LEFT ? FADE_STEP : -FADE_STEP));
    if (heroTile == PANEL_RIGHT) shNormalMC.setAlpha(shNormalMC.alpha() + FADE_STEP);
  }

  void arrive() {
    if (heroTile == PANEL_LEFT) {
      shMoveMC.setAlpha(1);
      // Once the rope is cut the boat can no longer be boarded.
      funeHitAreaMC.setVisible(!isHimoCut);
    } else {
      shMoveMC.setAlpha(0);
      mcStop(shMoveMC, 1);
      shNormalMC.setAlpha(1);
      dummyCameraBtnVisible(true);
    }
    changeAnimStat(STEP_TAIKI);
  }

  void wakeCrab() {
    stoneHitAreaMC.hide();
    kaniHitAreaMC.show();
    replace(kaniNormalMC, kaniMoveMC);
    soundControler("SE_CHAR_TAP");
    changeAnimStat(STEP_KANI_MOVE);
  }

  void takeCrab() {
    // A tap too early in the crab's walk is ignored; frame 10 is the first that counts.
    if (kaniMoveMC.currentFrame() < CRAB_OUT_FRAME) return;
    pickUp(ITEM_NO_KANI, {kaniHitAreaMC, kaniMoveMC});
    // The crab may be taken before its walk has ended, so idle is restored here without waiting
    // for the clip.
    changeAnimStat(STEP_TAIKI);
  }

  // The step does not change: the stage stays idle, so the crab can still be brought to the rope.
  void board() {
    isOnFune = true;
    funeNormalMC.hide();
    funeNormalShMC.show();
    shMoveMC.hide();
    soundControler("SE_KISIMII");
  }

  void cutRope() {
    isHimoCut = true;
    park(himoSwipeHitAreaMC);
    funeHitAreaMC.hide();
    replace(himoNormalMC, himoCuttingMC);
    leaveIdle(STEP_HIMO_CUT);
  }

  // With the hero aboard the drift begins and the shutter can win. An empty boat floats off and
  // the stage goes back to idle, with that chance gone.
  void castOff() {
    himoCuttingMC.hide();
    himoAfterCutMC.show();
    if (isOnFune) {
      replace(funeNormalShMC, funeMoveShMC);
      // Walking left never faded this clip, so it would stand in the picture once the view scrolls
      // right.
      shNormalMC.hide();
      return changeAnimStat(STEP_HANTEI);
    }
    replace(funeNormalMC, funeMoveMC);
    backToIdle();
  }

  // At PHOTO_END the time has run out and the picture is taken unasked, as ending 4. The winning
  // flag keeps its value between labels, so a press at any step from CLEAR_HANTEI_START until
  // CLEAR_HANTEI_END wins.
  void drift() {
    const std::string& label = funeMoveShMC.currentLabel();
    if (label == "PHOTO_END") return takePhoto(BAD_END_BETUWAKU);
    keepTap();
    if (label == "TILE_MOVE") {
      moveTileRight();
      isHanteiStart = true;
    }
    if (label == "CLEAR_HANTEI_START") isClearTimming = true;
    if (label == "CLEAR_HANTEI_END") isClearTimming = false;
  }

  void pinch(Panel panel, Clip& zone, Clip& hero, Clip& pinched) {
    // Kept for runStep, which has to wait on the same clip that is started here.
    kaniSwipeFlg = panel;
    park(zone);
    replace(hero, pinched);
    dummyCameraBtnVisible(false);
    soundControler("SE_KAMITUKU");
    beginEnding(BAD_END_KANI, BAD_END_KANI, STEP_KANI_END);
  }

  void shakeTree() {
    if (isOnFune) return;
    start({kuriFallMC});
    replace(shNormalMC, shKuriMC);
    dummyCameraBtnVisible(false);
    beginEnding(BAD_END_KURI, BAD_END_KURI, STEP_KURI_END);
  }

  // The order matters: makePhoto reads badEndNo, so the ending is begun first, and the picture is
  // taken before the fade starts, so the cover is not in it.
  void takePhoto(int ending) {
    beginEnding(ending, ending == CLEAR_END ? CLEAR_STICKER : ending, STEP_KEKKA);
    makePhoto();
    for (Clip* cover : {fadeMC, &endMC}) cover->setX(tileLeft());
    fadeStart({.tableau = &endMC,
               .nextStep = STEP_KEKKA,
               .inStep = FADE_STEP,
               .outStep = FADE_STEP,
               .delayFrames = 0,
               .onLifted = [this] { soundControler("SE_PAPER"); }});
  }

  void makePhoto() {
    // Hidden before the snapshot, or the button would be in the picture.
    dummyCameraBtnVisible(false);
    // The win takes no snapshot and leaves photoAnimMC as it is.
    if (badEndNo == CLEAR_END) return;
    const runtime::Rect view{tileLeft(), 0, TILE_WIDTH, TILE_HEIGHT};
    // Printed on white paper: whatever the scene leaves clear comes out white.
    photoAnimMC.setBpm(
        runtime::Runtime::current().snapshot(*this, view, SNAPSHOT_DENSITY, runtime::Color::rgb(0xffffff)));
    if (badEndNo == BAD_END_BETUWAKU) photoAnimMC.setBetuwaku();
  }

  // Panels count from 1, so the left one begins at 0 and the right one at 640.
  double tileLeft() const { return TILE_WIDTH * (tileNowNo - 1); }
};

const runtime::ClipClass<STAGE_PHOTO> registered("STAGE_PHOTO");

}  // namespace
