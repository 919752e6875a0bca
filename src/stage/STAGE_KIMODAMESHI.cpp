/*
 * Runs a haunted house stage in which the items handed to the hero decide which of three tableaux
 * follows when the door is opened. Taps and drops set flags and start clips, and runStep then
 * watches those clips to move animStat on. The blank test found in the zoomed window is dropped on
 * a second character, comes back filled in, and is returned at the window in exchange for the
 * headphones; the light turns up while the test is being written. openDoor and goInside both read
 * isLight and isHeadPhone, so their conditions have to stay in agreement.
 */
#include <array>

#include "lib/SoundMaster.h"
#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// The haunted house. The hero gets through only with a light against the dark and headphones against the wailing.
class STAGE_KIMODAMESHI : public STAGE_BASE {
 public:
  STAGE_KIMODAMESHI() : STAGE_BASE("KIMODAMESHI", ITEM_NO_HEADPHONE) {}

 private:
  enum Item { ITEM_NO_TEST_BLANK = 1, ITEM_NO_TEST_FILL, ITEM_NO_LIGHT, ITEM_NO_HEADPHONE };
  enum Tap {
    TAP_LIGHT = 1,
    TAP_TEST_FILL,
    TAP_WINDOW_LEFT,
    TAP_WINDOW_RIGHT,
    TAP_DOOR,
    TAP_ZOOM_OPEN = 10,
    TAP_TEST_BLANK,
    TAP_YOKYA,
    TAP_ZOOM_CLOSE
  };
  enum Ending { BAD_END_YUREI = 1, BAD_END_TOIRE };
  enum Step {
    STEP_TAIKI = 1,
    STEP_OP,
    STEP_WINDOW_MOVE,
    STEP_YOKYA_TEST_GET,
    STEP_DOOR_OPEN,
    STEP_YUREI_KEKKA = 100,
    STEP_TOIRE_KEKKA = 200,
    STEP_CLEAR_KEKKA = 300
  };
  // The values double as 1-based positions in windowViews and zoomViews. YOKYA_DONE must stay last
  // because it is also the size of both arrays, so a new step needs a clip in each of them.
  enum YokyaStep { YOKYA_STUCK = 1, YOKYA_NO_TEST, YOKYA_THANKFUL, YOKYA_DONE };
  enum class Opening { None, Left, Right };

  Clip& shOpMC = idling("_shOpMC");
  Clip& shHeadPhoneMC = waiting("_shHeadPhoneMC");
  Clip& lightEffectShMC = hidden(picture("_lightEffectShMC"));
  Clip& shSwipeHitAreaMC = dropZone("_shSwipeHitAreaMC");
  Clip& heroinOpMC = idling("_heroinOpMC");
  Clip& meganeOpMC = idling("_meganeOpMC");
  Clip& meganeTestMC = waiting("_meganeTestMC");
  Clip& lightEffectMeganeMC = waiting("_lightEffectMeganeMC");
  Clip& meganeSwipeHitAreaMC = dropZone("_meganeSwipeHitAreaMC");
  Clip& lightHitAreaMC = hidden(tapArea("_lightHitAreaMC", TAP_LIGHT));
  Clip& testFillHitAreaMC = hidden(tapArea("_testFillHitAreaMC", TAP_TEST_FILL));
  Clip& windowGlassMC = standing("_windowGlassMC");
  Clip& kakudaiOpenHitAreaMC = hidden(tapArea("_kakudaiOpenHitAreaMC", TAP_ZOOM_OPEN));
  Clip& doorMC = standing("_doorMC");
  Clip& doorHitAreaMC = tapArea("_doorHitAreaMC", TAP_DOOR);
  Clip& yureiEndMC = waiting("_yureiEndMC");
  Clip& toireEndMC = waiting("_toireEndMC");
  Clip& clearEndMC = waiting("_clearEndMC");
  Clip& windowKakudaiPopMC = zoom("_windowKakudaiPopMC");
  const std::array<Clip*, YOKYA_DONE> windowViews{&waiting("_windowWaku1MC"), &waiting("_windowWaku2MC"),
                                                  &waiting("_windowWaku3MC"), &waiting("_windowWaku4MC")};
  // Members are initialised in declaration order, so the short names below are looked up after
  // this within() call. _start calls within("") before it goes back to full paths, so moving these
  // members changes which clips they name.
  Clip& dialogMC = within("_windowKakudaiPopMC._dialogMC");
  Clip& yokyaHitAreaMC = tapArea("_yokyaHitAreaMC", TAP_YOKYA);
  Clip& testHitAreaMC = tapArea("_testHitAreaMC", TAP_TEST_BLANK);
  const std::array<Clip*, YOKYA_DONE> zoomViews{&waiting("_kakudaiYokya1MC"), &waiting("_kakudaiYokya2MC"),
                                                &waiting("_kakudaiYokya3MC"), &waiting("_kakudaiYokya4MC")};

  // isLight and isHeadPhone record what the hero has been given and choose the ending.
  // isGetHeadPhone is true just from the end of the thankful clip until the headphones are taken.
  bool isLight = false, isHeadPhone = false, isGetHeadPhone = false;
  bool isSolving = false, isInspired = false;
  YokyaStep yokyaStep = YOKYA_STUCK;
  Opening opening = Opening::None;
  // Frame of the glass loop on which STEP_WINDOW_MOVE stops; moveWindow sets it for each tap.
  int moveWindowEndFrame = 0;

  void _start() override {
    within("");
    tapArea("_windowLeftHitAreaMC", TAP_WINDOW_LEFT);
    tapArea("_windowRightHitAreaMC", TAP_WINDOW_RIGHT);
    tapArea("_windowKakudaiPopMC._closeHitAreaMC", TAP_ZOOM_CLOSE);
    picture("_darkFilterMC");
    for (const char* later : {"_yureiEndMC._shHeadphoneMC", "_toireEndMC._konnyakuMC", "_clearEndMC._konnyakuMC"}) {
      clip(later).hide();
    }
    // yokyaStep already holds YOKYA_STUCK, so this dismisses and then starts the same pair of
    // views, which puts the first pair on show.
    changeYokyaStat(YOKYA_STUCK);
    // A retry jumps to the end poses and skips both the walking sound and STEP_OP.
    if (isRetry()) return endOpening();
    soundControler("SE_AZE_WALK");
    leaveIdle(STEP_OP);
  }

  void runStep() override {
    // Stands outside the switch because the test is written while animStat may pass through other
    // steps, such as a window move.
    if (isSolving) watchSolving();
    switch (animStat) {
      case STEP_OP:
        if (!finished(meganeOpMC)) break;
        endOpening();
        soundControler("SE_AZE_WALK_STOP");
        backToIdle();
        break;
      case STEP_WINDOW_MOVE:
        // The glass is one continuous loop, so it has to be halted on the exact target frame or it
        // would run on into the next movement.
        if (windowGlassMC.currentFrame() != moveWindowEndFrame) break;
        windowGlassMC.stopAll();
        backToIdle();
        break;
      case STEP_YOKYA_TEST_GET:
        if (!finished(*zoomViews[YOKYA_THANKFUL - 1])) break;
        isGetHeadPhone = true;
        changeAnimStat(STEP_TAIKI);
        break;
      case STEP_DOOR_OPEN:
        if (reached(doorMC, "FADE_IN")) goInside();
        break;
      case STEP_YUREI_KEKKA:
        // With or without headphones the hero is a different clip here, and the choice must match
        // the one openDoor made visible.
        return watchTableau(yureiEndMC, {"_yureiMC", isHeadPhone ? "_shHeadphoneMC" : "_shMC"}, "BAD1");
      case STEP_TOIRE_KEKKA:
        return watchTableau(toireEndMC, {"_haikeiMC", "_shMC"}, "BAD2");
      case STEP_CLEAR_KEKKA:
        return watchTableau(clearEndMC, {"_shMC"}, "CLEAR1");
    }
  }

  void tapped(int code) override {
    switch (code) {
      case TAP_LIGHT:
        return pickUp(ITEM_NO_LIGHT, {lightEffectMeganeMC, lightHitAreaMC});
      case TAP_TEST_FILL:
        // Undoes the hide() in startSolving: the seated pose returns as the clip with the test is
        // taken away.
        meganeOpMC.show();
        return pickUp(ITEM_NO_TEST_FILL, {meganeTestMC, testFillHitAreaMC});
      case TAP_WINDOW_LEFT:
        return moveWindow(Opening::Left);
      case TAP_WINDOW_RIGHT:
        return moveWindow(Opening::Right);
      case TAP_DOOR:
        return openDoor();
      case TAP_ZOOM_OPEN:
      case TAP_ZOOM_CLOSE:
        return moveZoom(code == TAP_ZOOM_OPEN);
      case TAP_TEST_BLANK:
        changeYokyaStat(YOKYA_NO_TEST);
        return pickUp(ITEM_NO_TEST_BLANK, {testHitAreaMC});
      case TAP_YOKYA:
        // The flag is cleared before the item is given, so a second tap cannot hand out another
        // pair of headphones.
        if (!isGetHeadPhone) return;
        isGetHeadPhone = false;
        changeYokyaStat(YOKYA_DONE);
        return getItem(ITEM_NO_HEADPHONE);
    }
  }

  // Returns true when the item was used on a matching target and false for every other drop. The
  // filled test also needs the zoom to be open, because its target lies inside that popup.
  bool dropped(const ItemMC& item) override {
    const int itemNo = item.itemNo();
    if (itemNo == ITEM_NO_TEST_BLANK && lands(item, meganeSwipeHitAreaMC)) {
      startSolving();
    } else if (itemNo == ITEM_NO_TEST_FILL && windowKakudaiPopMC.visible() && overlaps(item, yokyaHitAreaMC)) {
      returnTest();
    } else if (itemNo == ITEM_NO_LIGHT && lands(item, shSwipeHitAreaMC)) {
      isLight = true;
      lightEffectShMC.show();
      soundControler("SE_HIRAMEKI");
    } else if (itemNo == ITEM_NO_HEADPHONE && lands(item, shSwipeHitAreaMC)) {
      isHeadPhone = true;
      replace(shOpMC, shHeadPhoneMC);
      soundControler("SE_MEGANE");
    } else {
      return false;
    }
    return true;
  }

  void soundControler(const std::string& label) override {
    STAGE_BASE::soundControler(label);
    // Goes straight to the base class, so this override is not entered again. Any SE_PAN thereby
    // also ends the walking sound started in goInside.
    if (label == "SE_PAN") STAGE_BASE::soundControler("SE_AZE_WALK_STOP");
  }

  void endOpening() {
    skipToEnd(shOpMC);
    skipToEnd(heroinOpMC);
    skipToEnd(meganeOpMC);
  }

  // The old pair has to go before yokyaStep changes, since that field is the index to it. Going
  // from YOKYA_STUCK (1) to YOKYA_NO_TEST (2) dismisses entry 0 of both arrays and starts entry 1.
  void changeYokyaStat(YokyaStep step) {
    dismiss({*windowViews[yokyaStep - 1], *zoomViews[yokyaStep - 1]});
    yokyaStep = step;
    start({*windowViews[step - 1], *zoomViews[step - 1]});
  }

  /// The glass is one loop: open left, close, open right, close. A tap on the open side closes it.
  void moveWindow(Opening side) {
    // Tapping left on a closed window plays from HIDARI_OPEN to HIDARI_CLOSE, the frame where the
    // left side stands open. Tapping left again plays on from there to MIGI_OPEN, which is closed.
    // Tapping right instead runs from HIDARI_CLOSE through the closed position to MIGI_CLOSE.
    const Opening next = side == opening ? Opening::None : side;
    // Two frames show the closed window, one before each opening. The one chosen must adjoin the
    // movement about to play, or the glass would run through the other side first.
    const char* closed = opening == Opening::Left || next == Opening::Right ? "MIGI_OPEN" : "HIDARI_OPEN";
    const auto frameFor = [&](Opening at) {
      return windowGlassMC.frameOf(at == Opening::None ? closed : at == Opening::Left ? "HIDARI_CLOSE" : "MIGI_CLOSE");
    };
    // Start and end frames are both worked out before opening is overwritten, as the start depends
    // on the old value.
    windowGlassMC.gotoAndPlay(frameFor(opening));
    moveWindowEndFrame = frameFor(next);
    opening = next;
    // The zoom can be opened through the left side alone, so its tap area follows that side.
    kakudaiOpenHitAreaMC.setVisible(opening == Opening::Left);
    soundControler("SE_MADO_MOVE");
    leaveIdle(STEP_WINDOW_MOVE);
  }

  void moveZoom(bool open) {
    // Taps during the zoom animation are ignored, so it cannot be reversed halfway.
    if (windowKakudaiPopMC.isPlaying()) return;
    open ? zoomIn(windowKakudaiPopMC) : zoomOut(windowKakudaiPopMC);
    moveBtnVisible(!open);
  }

  void startSolving() {
    isSolving = true;
    park(meganeSwipeHitAreaMC);
    // Hidden but not stopped: he breathes on when he is shown again.
    meganeOpMC.hide();
    meganeOpMC.clip("_wishMC").hide();
    start({meganeTestMC});
    lightEffectMeganeMC.playAll();
    soundControler("SE_MEKURI");
  }

  /// Runs in every step, since the bulb and the answers come whatever the player is doing meanwhile.
  void watchSolving() {
    // isInspired makes this happen once; otherwise the tap area could return after the light had
    // been taken.
    if (!isInspired && reached(lightEffectMeganeMC, "SE_HIRAMEKI")) {
      isInspired = true;
      lightHitAreaMC.show();
    }
    // Clearing isSolving ends the watch for the bulb as well, so the SE_HIRAMEKI label has to be
    // reached no later than the end of the test clip.
    if (!finished(meganeTestMC)) return;
    isSolving = false;
    testFillHitAreaMC.show();
  }

  void returnTest() {
    changeYokyaStat(YOKYA_THANKFUL);
    soundControler("SE_MEKURI");
    leaveIdle(STEP_YOKYA_TEST_GET);
  }

  // Fixes the ending at the moment of the tap. Without the light it is BAD_END_YUREI whether or
  // not he wears headphones; with the light, the headphones separate CLEAR_END from BAD_END_TOIRE.
  void openDoor() {
    soundControler("SE_KYOSITU_DOOR_OPEN");
    doorHitAreaMC.hide();
    start({doorMC});
    if (isLight)
      return isHeadPhone ? beginEnding(CLEAR_END, 3, STEP_DOOR_OPEN) : beginEnding(BAD_END_TOIRE, 2, STEP_DOOR_OPEN);
    yureiEndMC.clip("_shMC").setVisible(!isHeadPhone);
    yureiEndMC.clip("_shHeadphoneMC").setVisible(isHeadPhone);
    beginEnding(BAD_END_YUREI, 1, STEP_DOOR_OPEN);
  }

  // Tableau and next step are picked by the same two tests and must stay paired. With the light
  // but no headphones, toireEndMC goes with STEP_TOIRE_KEKKA, which leads to BAD2.
  void goInside() {
    silenceMusic();
    fadeStart({.tableau = !isLight      ? &yureiEndMC
                          : isHeadPhone ? &clearEndMC
                                        : &toireEndMC,
               .nextStep = !isLight      ? STEP_YUREI_KEKKA
                           : isHeadPhone ? STEP_CLEAR_KEKKA
                                         : STEP_TOIRE_KEKKA,
               .play = Fade::Play::AtLifted,
               .onDelayEnd = [this] { changeMusic("BGM_KIMODAMESHI"); },
               .onLifted = [this] { soundControler("SE_AZE_WALK"); }});
  }

  // Relies on each tableau having a _heroinMC child whose RESULT_START label times the move to the
  // result. The names in heard are children of the same tableau.
  void watchTableau(Clip& tableau, std::initializer_list<const char*> heard, const char* tag) {
    for (const char* name : heard) hear(tableau.clip(name));
    if (reached(tableau.clip("_heroinMC"), "RESULT_START")) gotoResult(tag);
  }
};

const runtime::ClipClass<STAGE_KIMODAMESHI> registered("STAGE_KIMODAMESHI");

}  // namespace
