/*
 * Plays a stage with three bad endings and one clear, reached by tapping the hero or his friends
 * or by dropping the mallet on one of them. While the stage waits, the hero switches between a
 * normal and an itching pose; tapping him in the itching pose opens a zoom where a tiny figure can
 * be picked up, and tapping him in the normal pose ends the stage. Giving that figure to the
 * princess gets the mallet. Each ending swaps in its clips, and runStep then follows their labels
 * to the result.
 */
#include "lib/SoundMaster.h"
#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// The hero looks over a castle wall and frightens his friends. The princess's lucky mallet can make them his size.
class STAGE_KYOJIN : public STAGE_BASE {
 public:
  STAGE_KYOJIN() : STAGE_BASE("KYOJIN", ITEM_NO_KODUCHI) {}

 private:
  enum Item { ITEM_NO_ISSUNBOSHI = 1, ITEM_NO_KODUCHI };
  enum Tap { TAP_ISSUNBOSHI = 1, TAP_HERO, TAP_PRINCESS, TAP_FRIENDS, TAP_CLOSE = 11 };
  enum Ending { BAD_END_GULLIVER = 1, BAD_END_NIGERARE, BAD_END_KODUCHI };
  // The numbers are also part of clip names, as in _hime2MC, so changeHimeStat depends on these
  // values.
  enum Princess { ALONE = 1, WITH_MALLET, MALLET_GIVEN };
  enum Step {
    STEP_TAIKI = 1,
    STEP_FRIENDS_MOVE,
    STEP_GULLIVER_END = 100,
    STEP_GULLIVER_END_DELAY,
    STEP_NIGERARE_END = 200,
    STEP_KODUCHI_END = 300,
    STEP_CLEAR_END = 402,
    STEP_CLEAR_END_DELAY
  };
  // ITCH_SECONDS is multiplied by fps() to give a frame count, while TABLEAU_SECONDS is passed to
  // waited() as it is.
  static constexpr int ITCH_SECONDS = 5, TABLEAU_SECONDS = 3, MUSIC_FADE_MS = 500;

  int kayuiCnt = 0;
  // True while the itching pose is on show; it decides whether a tap on the hero opens the zoom or
  // ends the stage.
  bool shHeadFlg = false;
  // What the princess can do when tapped. Her looks are set separately by changeHimeStat, and the
  // two differ briefly while the mallet is being received.
  Princess himeFlg = ALONE;

  Clip& shNormalMC = picture("_shNormalMC");
  Clip& shKayuiMC = waiting("_shKayuiMC");
  Clip& needleMC = picture("_shKayuiMC._needleMC");
  Clip& shAttackedMC = waiting("_shAttackedMC");
  Clip& shNigerareMC = waiting("_shNigerareMC");
  Clip& shGunGunMC = waiting("_shGunGunMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& friendsTapHakeruMC = standing("_friendsTapHakeruMC");
  Clip& friendsNigeruMC = waiting("_friendsNigeruMC");
  Clip& friendsClearMC = waiting("_friendsClearMC");
  Clip& himeTapHakeruMC = idling("_himeTapHakeruMC");
  Clip& himeNigeruMC = waiting("_himeNigeruMC");
  Clip& koduchiShMC = waiting("_koduchiShMC");
  Clip& koduchiFriendMC = waiting("_koduchiFriendMC");
  Clip& handMC = picture("_handMC");
  Clip& wallNormalMC = picture("_wallNormalMC");
  Clip& wallHakaiMC = waiting("_wallHakaiMC");
  Clip& headFocusPopMC = zoom("_headFocusPopMC");
  Clip& issunBoshiMC = standing("_headFocusPopMC._dialogMC._issunBoshiMC");
  Clip& issunBoshiHitAreaMC = tapArea("_headFocusPopMC._dialogMC._issunBoshiHitAreaMC", TAP_ISSUNBOSHI);
  Clip& gulliverEndMC = waiting("_gulliverEndMC");
  Clip& clearEndMC = waiting("_clearEndMC");
  Clip& tallFriendsMC = picture("_clearEndMC._friendsMC");
  Clip& shHitAreaMC = tapArea("_shHitAreaMC", TAP_HERO);
  Clip& himeHitAreaMC = tapArea("_himeHitAreaMC", TAP_PRINCESS);
  Clip& friendsHitAreaMC = tapArea("_friendsHitAreaMC", TAP_FRIENDS);

  void _start() override {
    tapArea("_headFocusPopMC._closeHitAreaMC", TAP_CLOSE);
    changeHimeStat(ALONE);
  }

  void runStep() override {
    switch (animStat) {
      case STEP_TAIKI:
        // Called in this step alone, so the pose stops switching once the friends move or an
        // ending begins.
        itch();
        if (headFocusPopMC.visible() && issunBoshiMC.visible()) hear(issunBoshiMC);
        break;
      case STEP_FRIENDS_MOVE:
        if (reached(friendsTapHakeruMC, "NIGERARE_HANTEI")) beLeftBehind();
        break;
      case STEP_GULLIVER_END:
        // At this label the separate picture of the hand is taken away while the attack clip plays
        // on.
        if (shAttackedMC.currentLabel() == "HAND_VISIBLE") handMC.hide();
        if (reached(shAttackedMC, "FADE_START"))
          fadeStart({.tableau = &gulliverEndMC, .nextStep = STEP_GULLIVER_END_DELAY});
        break;
      case STEP_GULLIVER_END_DELAY:
        if (waited(TABLEAU_SECONDS)) gotoResult("BAD1");
        break;
      case STEP_NIGERARE_END:
        if (reached(shNigerareMC, "GOTO_RESULT")) gotoResult("BAD2");
        break;
      case STEP_KODUCHI_END:
        hear({koduchiShMC, wallHakaiMC});
        if (reached(shGunGunMC, "GOTO_RESULT")) gotoResult("BAD3");
        break;
      case STEP_CLEAR_END:
        hear({friendsClearMC, koduchiFriendMC});
        if (reached(shClearMC, "FADE_START")) fadeToSunset();
        break;
      case STEP_CLEAR_END_DELAY:
        hear(tallFriendsMC);
        if (waited(TABLEAU_SECONDS)) gotoResult("CLEAR1");
        break;
    }
  }

  void tapped(int code) override {
    switch (code) {
      case TAP_ISSUNBOSHI:
        // The needle belongs to the hero's itching pose outside the zoom, so it has to disappear
        // from there along with the figure.
        return pickUp(ITEM_NO_ISSUNBOSHI, {issunBoshiHitAreaMC, issunBoshiMC, needleMC});
      case TAP_HERO:
        return shHeadFlg ? openZoom() : beTiedDown();
      case TAP_PRINCESS:
        return takeMallet();
      case TAP_FRIENDS:
        // Hidden first, so a second tap cannot restart the friends' clip while runStep is waiting
        // for its label.
        friendsHitAreaMC.hide();
        start({friendsTapHakeruMC});
        return changeAnimStat(STEP_FRIENDS_MOVE);
      case TAP_CLOSE:
        return zoomOut(headFocusPopMC, "SE_KUSA");
    }
  }

  bool dropped(const ItemMC& item) override {
    // With the zoom open, the targets below belong to the scene behind it, so no drop is accepted.
    if (headFocusPopMC.visible()) return false;
    const bool mallet = item.itemNo() == ITEM_NO_KODUCHI;
    // Takes either item. The tiny figure brings the mallet out, and a mallet dropped here goes
    // back to her and can be taken again; only the sound differs.
    if (lands(item, himeHitAreaMC)) {
      himeFlg = WITH_MALLET;
      changeHimeStat(WITH_MALLET);
      soundControler(mallet ? "SE_PAKA" : "SE_APPEAR");
    } else if (mallet && lands(item, friendsHitAreaMC)) {
      growFriends();
    } else if (mallet && lands(item, shHitAreaMC)) {
      growHero();
    } else {
      return false;
    }
    return true;
  }

  void callBackItemGet(int itemNo) override {
    // Her looks change here and not in takeMallet. Receiving the tiny figure leaves her as she is.
    if (itemNo == ITEM_NO_KODUCHI) changeHimeStat(MALLET_GIVEN);
  }

  // Both princess clips are updated, so the fleeing one already looks right when growHero swaps it
  // in. State 2 shows _hime2MC and _issun2MC and hides _hime1MC, _hime3MC and _issun3MC.
  void changeHimeStat(Princess state) {
    for (Clip* princess : {&himeTapHakeruMC, &himeNigeruMC}) {
      Clip& looks = princess->clip("_himeMC");
      for (const Princess look : {ALONE, WITH_MALLET, MALLET_GIVEN}) {
        const std::string suffix = std::to_string(look) + "MC";
        looks.clip("_hime" + suffix).setVisible(look == state);
        // ALONE has no companion clip, so no _issun1MC is looked up.
        if (look != ALONE) looks.clip("_issun" + suffix).setVisible(look == state);
      }
    }
  }

  void itch() {
    // The count goes up before the zoom is checked, so time spent in the zoom counts too. At 30
    // frames a second the pose switches on the 150th frame; if the zoom is open then, the switch
    // waits until it has closed.
    if (++kayuiCnt < fps() * ITCH_SECONDS || headFocusPopMC.visible()) return;
    kayuiCnt = 0;
    shHeadFlg = !shHeadFlg;
    shHeadFlg ? replace(shNormalMC, shKayuiMC) : replace(shKayuiMC, shNormalMC);
  }

  void openZoom() {
    // Once picked up, the figure is hidden, and starting its clip again would bring it back.
    if (issunBoshiMC.visible()) start({issunBoshiMC});
    zoomIn(headFocusPopMC, "SE_KUSA");
  }

  void takeMallet() {
    // Nothing happens before she has the mallet, and setting himeFlg below makes a repeated tap
    // harmless.
    if (himeFlg != WITH_MALLET) return;
    soundControler("SE_APPEAR_STOP");
    getItem(ITEM_NO_KODUCHI);
    himeFlg = MALLET_GIVEN;
  }

  void heroActs(Clip& act) {
    // Either pose may be on show when an ending begins, since itch alternates them, so both are
    // dismissed.
    dismiss({shNormalMC, shKayuiMC});
    start({act});
  }

  void beTiedDown() {
    heroActs(shAttackedMC);
    beginEnding(BAD_END_GULLIVER, 1, STEP_GULLIVER_END);
  }

  void beLeftBehind() {
    heroActs(shNigerareMC);
    beginEnding(BAD_END_NIGERARE, 2, STEP_NIGERARE_END);
  }

  // The hero grows even larger: friends, princess, wall and hand each give way to their clip for
  // this ending, and shGunGunMC times the result.
  void growHero() {
    heroActs(shGunGunMC);
    replace(friendsTapHakeruMC, friendsNigeruMC);
    replace(himeTapHakeruMC, himeNigeruMC);
    replace(wallNormalMC, wallHakaiMC);
    replace(handMC, koduchiShMC);
    beginEnding(BAD_END_KODUCHI, 3, STEP_KODUCHI_END);
    soundControler("SE_SUZU");
  }

  // The good use of the mallet. The princess and the wall keep their clips here, and shClearMC
  // leads to the fade.
  void growFriends() {
    heroActs(shClearMC);
    start({koduchiFriendMC});
    replace(friendsTapHakeruMC, friendsClearMC);
    beginEnding(CLEAR_END, 4, STEP_CLEAR_END);
    soundControler("SE_SUZU");
  }

  // The old music fades out over 500 ms once the screen is covered, and the new music starts when
  // the delay ends, so the two do not overlap on screen. The tableau then stays for 3 seconds
  // before CLEAR1.
  void fadeToSunset() {
    fadeStart({.tableau = &clearEndMC,
               .nextStep = STEP_CLEAR_END_DELAY,
               .onCovered = [this] { sound().stopFadeBGM(MUSIC_FADE_MS); },
               .onDelayEnd = [this] { changeMusic("BGM_MAIN"); }});
  }
};

const runtime::ClipClass<STAGE_KYOJIN> registered("STAGE_KYOJIN");

}  // namespace
