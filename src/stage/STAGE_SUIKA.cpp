/*
 * Sets two ways of striking against two targets: a tap on the target swings the club, a skewer
 * dropped on the hero is used instead, and targetFlg tells whether the ball has replaced the
 * melon. Only skewer and melon together clear the stage. The skewer is earned by lending the coin
 * inside the zoomed house, and opening that zoom halts the idle clip that serves as the sunburn
 * clock. Crab, starfish and a run-out clock have endings of their own. Each ending sets a step for
 * runStep() to wait in, and four of them pass through fadeTo().
 */
#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// Splitting a watermelon on the beach. The hero is too strong for any stick but a corn dog's, and the sun is burning.
class STAGE_SUIKA : public STAGE_BASE {
 public:
  STAGE_SUIKA() : STAGE_BASE("SUIKA", ITEM_NO_HITODE) {}

 private:
  enum Item { ITEM_NO_COIN = 1, ITEM_NO_BALL, ITEM_NO_KUSHI, ITEM_NO_KANI, ITEM_NO_HITODE };
  enum Tap { TAP_CRAB = 1, TAP_COIN, TAP_BALL, TAP_STARFISH, TAP_TARGET, TAP_HOUSE = 10, TAP_CLASSMATE, TAP_CLOSE };
  // The sticker numbers given to beginEnding() fall behind these, because both ball endings share
  // sticker 2: the crab, ending 4, gives 3, and the starfish, ending 6, gives 5.
  enum Ending {
    BAD_END_EARTH_WARE = 1,
    BAD_END_BALL_STICK,
    BAD_END_BALL_KUSHI,
    BAD_END_KANI,
    BAD_END_HIYAKE_NORMAL,
    BAD_END_HIYAKE_HITODE
  };
  enum Step {
    STEP_TAIKI = 1,
    STEP_YOKYA_EAT,
    STEP_SUIKA_CHANGE,
    STEP_EARTH_END = 100,
    STEP_EARTH_END_KEKKA,
    STEP_BALL_STICK_END = 200,
    STEP_BALL_KUSHI_END = 300,
    STEP_KANI_END = 400,
    STEP_HIYAKE_END = 500,
    STEP_HIYAKE_END_KEKKA,
    STEP_HIYAKE_HITODE_END = 600,
    STEP_HIYAKE_HITODE_END_KEKKA,
    STEP_CLEAR_END = 700,
    STEP_CLEAR_END_KEKKA
  };
  /// Frames of the hero's idle clip, whose playhead is the sunburn clock.
  static constexpr int SUNBURN_FRAME = 721, SUNBURN_FADE_FRAME = 766;

  Clip& shHiyakeMC = idling("_shHiyakeMC");
  Clip& shWaruEarthMC = waiting("_shWaruEarthMC");
  Clip& shWaruBallMC = waiting("_shWaruBallMC");
  Clip& shWaruBallKushiMC = waiting("_shWaruBallKushiMC");
  Clip& shKaniMC = waiting("_shKaniMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& hitodeShMC = hidden(picture("_hitodeShMC"));
  Clip& heroinNormalMC = idling("_heroinNormalMC");
  Clip& heroinWaruEarthMC = waiting("_heroinWaruEarthMC");
  Clip& heroinWaruBallMC = waiting("_heroinWaruBallMC");
  Clip& heroinWaruBallKushiMC = waiting("_heroinWaruBallKushiMC");
  Clip& heroinKaniMC = waiting("_heroinKaniMC");
  Clip& heroinClearMC = waiting("_heroinClearMC");
  Clip& suikaNormalMC = picture("_suikaNormalMC");
  Clip& suikaRollMC = waiting("_suikaRollMC");
  Clip& suikaClearMC = waiting("_suikaClearMC");
  Clip& ballNormalMC = picture("_ballNormalMC");
  Clip& ballSetMC = waiting("_ballSetMC");
  Clip& ballWareMC = waiting("_ballWareMC");
  Clip& ballWareKushiMC = waiting("_ballWareKushiMC");
  // Its hit area is nested inside it and set up in _start(), so this one clip is all that tapped()
  // hands to pickUp().
  Clip& kaniMC = holder("_kaniMC");
  Clip& hibiMC = standing("_hibiMC");
  Clip& yokyaMC = picture("_yokyaMC");
  Clip& coinMC = picture("_coinMC");
  Clip& hitodeMC = hidden(picture("_hitodeMC"));
  Clip& kakudaiPopMC = zoom("_kakudaiPopMC");
  Clip& dialogMC = kakudaiPopMC.clip("_dialogMC");
  Clip& endDialogMC = kakudaiPopMC.clip("_endDialogMC");
  Clip& earthEndMC = waiting("_earthEndMC");
  Clip& hiyakeEndMC = waiting("_hiyakeEndMC");
  Clip& hiyakeHitodeEndMC = waiting("_hiyakeHitodeEndMC");
  Clip& clearEndMC = waiting("_clearEndMC");
  Clip& coinHitAreaMC = tapArea("_coinHitAreaMC", TAP_COIN);
  Clip& ballHitAreaMC = tapArea("_ballHitAreaMC", TAP_BALL);
  Clip& hitodeHitAreaMC = hidden(tapArea("_hitodeHitAreaMC", TAP_STARFISH));
  Clip& suikaHitAreaMC = tapArea("_suikaHitAreaMC", TAP_TARGET);
  // Serves twice: lendCoin() uses it, still hidden, as the place where the coin may land, and
  // offerSkewer() then shows it as the tap area for the skewer.
  Clip& yokyaHitAreaMC = hidden(tapArea("_kakudaiPopMC._dialogMC._yokyaHitAreaMC", TAP_CLASSMATE));
  Clip& shSwipeHitAreaMC = dropZone("_shSwipeHitAreaMC");
  bool targetFlg = false;  ///< The ball has taken the watermelon's place.

  void _start() override {
    idling("_namiMC");
    tapArea("_kaniMC._hitAreaMC", TAP_CRAB);
    tapArea("_kakudaiHitAreaMC", TAP_HOUSE);
    tapArea("_kakudaiPopMC._closeHitAreaMC", TAP_CLOSE);
    // The dialogue has to wait here until lendCoin() plays it, as its end is the cue for offering
    // the skewer.
    dialogMC.stop();
    dismiss({endDialogMC});
    soundControler("SE_SAZANAMI");
  }

  void runStep() override {
    switch (animStat) {
      case STEP_TAIKI:
        // The test is >= because the idle clip runs on during STEP_SUIKA_CHANGE, where its frame
        // is not looked at: a ball dropped at frame 715 can carry it past 721 before the stage is
        // idle again.
        if (!kakudaiPopMC.visible() && shHiyakeMC.currentFrame() >= SUNBURN_FRAME) {
          beginEnding(BAD_END_HIYAKE_NORMAL, 4, STEP_HIYAKE_END);
        }
        break;
      case STEP_YOKYA_EAT:
        if (finished(dialogMC)) offerSkewer();
        break;
      case STEP_SUIKA_CHANGE:
        if (finished(ballSetMC)) changeAnimStat(STEP_TAIKI);
        break;
      case STEP_EARTH_END:
        crackEarth();
        break;
      case STEP_EARTH_END_KEKKA:
        // The whileLifting hook in fadeTo() listens to this same clip while the cover rises; this
        // line carries on after the change of step.
        hear(earthEndMC.clip("_earthMC"));
        if (waited(3)) gotoResult("BAD1");
        break;
      case STEP_BALL_STICK_END:
        if (finished(shWaruBallMC)) gotoResult("BAD2");
        break;
      case STEP_BALL_KUSHI_END:
        if (finished(shWaruBallKushiMC)) gotoResult("BAD3");
        break;
      case STEP_KANI_END:
        if (finished(shKaniMC)) gotoResult("BAD4");
        break;
      case STEP_HIYAKE_END:
        hear(shHiyakeMC);
        // The idle clip is not swapped for this ending. It simply plays on, 45 frames from 721 to
        // 766, before the fade.
        if (shHiyakeMC.currentFrame() >= SUNBURN_FADE_FRAME) fadeTo(hiyakeEndMC, STEP_HIYAKE_END_KEKKA);
        break;
      case STEP_HIYAKE_END_KEKKA:
        if (finished(hiyakeEndMC.clip("_shMC"))) gotoResult("BAD5");
        break;
      case STEP_HIYAKE_HITODE_END:
        // This wait uses up the fade's hold, so the delay holds the cover instead.
        if (waited(1.5)) fadeTo(hiyakeHitodeEndMC, STEP_HIYAKE_HITODE_END_KEKKA, fps());
        break;
      case STEP_HIYAKE_HITODE_END_KEKKA:
        if (finished(hiyakeHitodeEndMC.clip("_shMC"))) gotoResult("BAD6");
        break;
      case STEP_CLEAR_END:
        if (reached(shClearMC, "FADE_START")) fadeTo(clearEndMC, STEP_CLEAR_END_KEKKA);
        break;
      case STEP_CLEAR_END_KEKKA:
        if (waited(4)) gotoResult("CLEAR1");
        break;
    }
  }

  void tapped(int code) override {
    switch (code) {
      case TAP_CRAB:
        return pickUp(ITEM_NO_KANI, {kaniMC});
      case TAP_COIN:
        return pickUp(ITEM_NO_COIN, {coinHitAreaMC, coinMC});
      case TAP_BALL:
        // The starfish, picture and hit area alike, stays hidden until the ball is taken.
        start({hitodeMC, hitodeHitAreaMC});
        return pickUp(ITEM_NO_BALL, {ballHitAreaMC, ballNormalMC});
      case TAP_STARFISH:
        return pickUp(ITEM_NO_HITODE, {hitodeHitAreaMC, hitodeMC});
      case TAP_TARGET:
        return strikeWithClub();
      case TAP_HOUSE:
        return openZoom();
      case TAP_CLASSMATE:
        start({endDialogMC});
        return pickUp(ITEM_NO_KUSHI, {yokyaHitAreaMC, dialogMC});
      case TAP_CLOSE:
        return closeZoom();
    }
  }

  bool dropped(const ItemMC& item) override {
    // The coin goes first because it is the one item that needs the zoom open; after it, an open
    // zoom can refuse all the others. The ball comes before the test of the hero's zone because it
    // has to land on the melon.
    if (item.itemNo() == ITEM_NO_COIN) return lendCoin(item);
    if (kakudaiPopMC.visible()) return false;
    if (item.itemNo() == ITEM_NO_BALL) return swapTarget(item);
    if (!overlaps(item, shSwipeHitAreaMC)) return false;
    // Each of the three branches below begins an ending, so the hero must not take another item.
    park(shSwipeHitAreaMC);
    if (item.itemNo() == ITEM_NO_KANI) {
      act(shKaniMC, heroinKaniMC);
      beginEnding(BAD_END_KANI, 3, STEP_KANI_END);
      soundControler("SE_KAMITUKU");
    } else if (item.itemNo() == ITEM_NO_KUSHI) {
      strikeWithSkewer();
    } else {
      // The idle clip stays and the starfish is shown with it. The sunburn clock runs on, but
      // frame 721 is looked at only in STEP_TAIKI, so the plain sunburn cannot cut in.
      hitodeShMC.show();
      beginEnding(BAD_END_HIYAKE_HITODE, 5, STEP_HIYAKE_HITODE_END);
      soundControler("SE_SUNA");
    }
    return true;
  }

  void openZoom() {
    // Taps are ignored while the zoom itself is moving, so it is not reversed halfway and the
    // clock is not switched for it.
    if (kakudaiPopMC.isPlaying()) return;
    zoomIn(kakudaiPopMC);
    // Stops the sunburn clock, so time spent in the house costs nothing; closeZoom() lets it run
    // on.
    shHiyakeMC.stopAll();
  }

  void closeZoom() {
    if (kakudaiPopMC.isPlaying()) return;
    zoomOut(kakudaiPopMC);
    shHiyakeMC.playAll();
  }

  bool lendCoin(const ItemMC& coin) {
    if (!kakudaiPopMC.visible() || kakudaiPopMC.isPlaying() || !lands(coin, yokyaHitAreaMC)) return false;
    dialogMC.play();
    takeOver(STEP_YOKYA_EAT);
    return true;
  }

  void offerSkewer() {
    yokyaHitAreaMC.show();
    mcStop(yokyaMC, 2);
    checkFooterUp();
    changeAnimStat(STEP_TAIKI);
  }

  bool swapTarget(const ItemMC& ball) {
    if (!lands(ball, suikaHitAreaMC)) return false;
    // Set at once, while the ball is still being put down. suikaHitAreaMC stays in use, so from
    // now on the same tap strikes the ball.
    targetFlg = true;
    replace(suikaNormalMC, suikaRollMC);
    start({ballSetMC});
    soundControler("SE_SUNA");
    changeAnimStat(STEP_SUIKA_CHANGE);
    return true;
  }

  void act(Clip& hero, Clip& girl) {
    // This takes the sunburn clock off the stage, so act() belongs at the start of an ending, not
    // in a passing animation.
    replace(shHiyakeMC, hero);
    replace(heroinNormalMC, girl);
  }

  void strikeWithClub() {
    suikaHitAreaMC.hide();
    soundControler("SE_SUNA");
    if (targetFlg) {
      act(shWaruBallMC, heroinWaruBallMC);
      replace(ballSetMC, ballWareMC);
      beginEnding(BAD_END_BALL_STICK, 2, STEP_BALL_STICK_END);
    } else {
      act(shWaruEarthMC, heroinWaruEarthMC);
      // suikaClearMC is shared with the clear; what sets this ending apart is the crack that
      // starts on the next line and the shaking in crackEarth().
      replace(suikaNormalMC, suikaClearMC);
      hibiMC.play();
      beginEnding(BAD_END_EARTH_WARE, 1, STEP_EARTH_END);
    }
  }

  void strikeWithSkewer() {
    // The skewer lands on the hero, yet the target's tap area has to go as well, or a tap could
    // still bring in the club.
    suikaHitAreaMC.hide();
    if (targetFlg) {
      act(shWaruBallKushiMC, heroinWaruBallKushiMC);
      replace(ballSetMC, ballWareKushiMC);
      beginEnding(BAD_END_BALL_KUSHI, 2, STEP_BALL_KUSHI_END);
    } else {
      act(shClearMC, heroinClearMC);
      replace(suikaNormalMC, suikaClearMC);
      beginEnding(CLEAR_END, 6, STEP_CLEAR_END);
    }
  }

  void crackEarth() {
    hear(hibiMC);
    // Read first but acted on last, so this step still gets its turn of shaking before the fade's
    // whileCovering hook takes the shaking over.
    const bool fades = reached(shWaruEarthMC, "FADE_START");
    if (shWaruEarthMC.currentLabel() == "SHAKE_START") {
      startShakeScreen();
      soundControler("SE_EARTHQUAKE");
    }
    shakeAnimLoopFew();
    if (fades) fadeTo(earthEndMC, STEP_EARTH_END_KEKKA);
  }

  // Four endings share these hooks, so whatever suits only one of them needs a test inside, as in
  // onCovered. A larger delayFrames is for a caller that has already waited on its own.
  void fadeTo(Clip& tableau, int nextStep, int delayFrames = 1) {
    fadeStart({.tableau = &tableau,
               .nextStep = nextStep,
               .delayFrames = delayFrames,
               .whileCovering = [this] { shakeAnimLoopFew(); },
               .onCovered =
                   [this] {
                     // Only the cracked earth silences the sound begun in _start(); it goes on
                     // under the other three pictures.
                     if (badEndNo == BAD_END_EARTH_WARE) soundControler("SE_SAZANAMI_STOP");
                   },
               .whileLifting =
                   [this] {
                     // The hook is not told which picture is being uncovered, so it names the
                     // inner clips of three of them in one list.
                     hear({clearEndMC.clip("_namiMC"), earthEndMC.clip("_earthMC"), hiyakeEndMC.clip("_shMC")});
                   }});
  }
};

const runtime::ClipClass<STAGE_SUIKA> registered("STAGE_SUIKA");

}  // namespace
