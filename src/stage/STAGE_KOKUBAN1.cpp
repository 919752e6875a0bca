/*
 * Plays a stage in which the eraser is taken from the girl, the hero is let in through the door,
 * and he is given the eraser to wipe the board. The eraser and the door can be dealt with in
 * either order; itemGetFlg and shDoorInFlg record them, and checkFirstTask acts once both are
 * true. During the tutorial a second state, tutorialObiStat, runs beside animStat and controls the
 * banners and fingers. After the wiping, a normal game goes to the result, while the tutorial
 * brings up the title and then the select scene.
 */
#include "Main.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"
#include "system/SceneController.h"

namespace {

/// The girl cannot reach the top of the blackboard; the hero can. At the first launch this is the tutorial, with
/// banners, pointing fingers and the title at its end.
class STAGE_KOKUBAN1 : public STAGE_BASE {
 public:
  // STEP_TAIKI is 2 in this stage because the opening takes 1, so it is passed to the base class
  // explicitly.
  STAGE_KOKUBAN1() : STAGE_BASE("KOKUBAN1", ITEM_NO_KOKUBANKESHI, STEP_TAIKI) {}

  // A banner on its way in makes the stage busy even in STEP_TAIKI. STEP_TUTORIAL_END counts as
  // idle too, since the title's button is tapped in that step.
  bool isIdle() const override { return (animStat == STEP_TAIKI && !tutorialMC) || animStat == STEP_TUTORIAL_END; }

 private:
  enum Item { ITEM_NO_KOKUBANKESHI = 1 };
  enum Tap { TAP_ERASER = 1, TAP_DOOR, TAP_START = 100 };
  enum Step {
    STEP_OP = 1,
    STEP_TAIKI,
    DOOR_OPEN,
    STEP_CLEAR,
    STEP_BGM_DELAY,
    STEP_TUTORIAL_DELAY,
    STEP_TUTORIAL_FADE,
    STEP_TUTORIAL_END
  };
  // A Banner value means the text is up and awaits a touch; a Task value means it was sent off and
  // the time until a finger appears is running.
  enum class Lesson { NotBegun, Banner1, Task1, Banner2, Task2, Done };
  static constexpr int FINGER_SECONDS = 5;

  Clip& haikeiAnimMC = holder("_haikeiAnimMC");
  Clip& animMC = within("_haikeiAnimMC._animMC");
  Clip& shTaikiMC = picture("_shTaikiMC");
  Clip& shDooreInMC = waiting("_shDooreInMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& heroinTaiki1MC = idling("_heroinTaiki1MC");
  Clip& heroinTaiki2MC = waiting("_heroinTaiki2MC");
  Clip& heroinClearMC = waiting("_heroinClearMC");
  Clip& doorMC = standing("_doorMC");
  Clip& mojiNormalMC = picture("_mojiNormalMC");
  Clip& mojiKesareMC = waiting("_mojiKesareMC");
  Clip& kokubankeshiHitAreaMC = tapArea("_kokubankeshiHitAreaMC", TAP_ERASER);
  Clip& doorHitAreaMC = tapArea("_doorHitAreaMC", TAP_DOOR);
  Clip& shSwipeHitAreaMC = dropZone("_shSwipeHitAreaMC");
  Clip& tutoroal1MC = holder("_tutoroal1MC");
  Clip& tutoroal2MC = waiting("_tutoroal2MC");
  Clip& tutorialFinger1MC = waiting("_tutorialFinger1MC");
  Clip& tutorialFinger2MC = waiting("_tutorialFinger2MC");
  Clip& tutorialTitleMC = holder("_tutorialTitleMC");
  Clip& titleStartBtn = picture("_tutorialTitleMC._startBtn");
  Clip& hitAreaBtn = hidden(button("_tutorialTitleMC._hitAreaBtn", TAP_START, ""));

  // itemGetFlg goes back to false if the girl gets the eraser back, while shDoorInFlg stays set
  // once the hero is in. tutorialFinger1Flg remembers that the first finger was showing, so that
  // walkIn can bring it back.
  bool shDoorInFlg = false, itemGetFlg = false, steppedIn = false, tutorialFinger1Flg = false;
  Lesson tutorialObiStat = Lesson::NotBegun;
  Clip* tutorialMC = nullptr;  ///< The banner that is on its way in.
  int tutorialNoTouchCnt = 0;

  bool inTutorial() const { return main.pro->getTutorialFlg(); }

  void _start() override {
    dismiss({tutoroal1MC, tutorialTitleMC});
    park(tutorialTitleMC);
    // On a retry the background clip is put at its end, which is the condition STEP_OP waits for.
    isRetry() ? skipToEnd(haikeiAnimMC) : soundControler("SE_ZAWAZAWA");
  }

  void runStep() override {
    switch (animStat) {
      case STEP_OP:
        if (!finished(haikeiAnimMC)) break;
        // Setting tutorialMC before the step changes keeps isIdle false when STEP_TAIKI begins.
        if (inTutorial()) bringBanner(tutoroal1MC, Lesson::Banner1);
        return changeAnimStat(STEP_TAIKI);
      case STEP_TAIKI:
        return guide();
      case DOOR_OPEN:
        return walkIn();
      case STEP_CLEAR:
        return wipeBoard();
      default:
        return closeTutorial();
    }
  }

  void tapped(int code) override {
    if (code == TAP_ERASER) takeEraser();
    if (code == TAP_DOOR) openDoor();
    if (code == TAP_START) leaveForSelect();
  }

  bool dropped(const ItemMC& item) override {
    if (lands(item, shSwipeHitAreaMC)) {
      if (shDoorInFlg) handEraserToHero();
      // Before the hero is in, a drop on his zone is refused here and is not tested against the
      // girl.
      return shDoorInFlg;
    }
    // In the tutorial the eraser cannot be given back, so the first task cannot be undone. The
    // target is her empty-handed pose, which is the one on show while the eraser is out.
    if (inTutorial() || !lands(item, heroinTaiki2MC)) return false;
    kokubankeshiHitAreaMC.show();
    replace(heroinTaiki2MC, heroinTaiki1MC);
    soundControler("SE_PAKA");
    itemGetFlg = false;
    return true;
  }

  void takeEraser() {
    pickUp(ITEM_NO_KOKUBANKESHI, {kokubankeshiHitAreaMC});
    rewind({heroinTaiki1MC, tutorialFinger1MC});
    start({heroinTaiki2MC});
    itemGetFlg = true;
    // Without this, walkIn would point at the eraser again after it had been taken.
    tutorialFinger1Flg = false;
    checkFirstTask();
  }

  void openDoor() {
    // The finger is put away for the walk; walkIn restarts it if the eraser is still to be
    // fetched.
    dismiss({doorHitAreaMC, shTaikiMC, tutorialFinger1MC});
    start({shDooreInMC, doorMC});
    soundControler("SE_KYOSITU_DOOR_OPEN");
    changeAnimStat(DOOR_OPEN);
  }

  void walkIn() {
    // steppedIn limits the swap to one time. A second swap on a later frame would put the hero and
    // the door back in their old drawing order.
    if (reached(shDooreInMC, "STEP_IN") && !steppedIn) {
      steppedIn = true;
      animMC.swapChildren(shDooreInMC, doorMC);
    }
    if (!finished(shDooreInMC)) return;
    // Must be set before checkFirstTask, which reads it, and it also opens the hero's drop zone to
    // the eraser.
    shDoorInFlg = true;
    if (tutorialFinger1Flg) start({tutorialFinger1MC});
    checkFirstTask();
    changeAnimStat(STEP_TAIKI);
  }

  void handEraserToHero() {
    park(shSwipeHitAreaMC);
    dismiss({shDooreInMC, heroinTaiki2MC, mojiNormalMC, tutorialFinger2MC, tutoroal2MC});
    start({shClearMC, heroinClearMC});
    mojiKesareMC.show();
    soundControler("SE_PAKA");
    // Done matches neither a banner nor a task, so guide and tutorialTouch have nothing more to
    // do.
    tutorialObiStat = Lesson::Done;
    awardSticker(1);
    changeAnimStat(STEP_CLEAR);
  }

  void wipeBoard() {
    hear(heroinClearMC);
    if (shClearMC.currentLabel() == "SE_CHAR_TAP_1") mojiKesareMC.playAll();
    if (!reached(shClearMC, "STAGE_END")) return;
    // The tutorial has no result screen; it goes on through the closing steps to the title.
    if (!inTutorial()) return gotoResult("CLEAR1");
    main.pro->tutorialEnd();
    beginWait(STEP_BGM_DELAY);
  }

  void bringBanner(Clip& banner, Lesson lesson) {
    tutorialObiStat = lesson;
    tutorialMC = &banner;
    banner.playAll();
  }

  // Called after the eraser is taken and after the hero has walked in, so whichever happens second
  // brings the next banner.
  void checkFirstTask() {
    if (!inTutorial() || !itemGetFlg || !shDoorInFlg) return;
    dismiss({tutoroal1MC});
    bringBanner(tutoroal2MC, Lesson::Banner2);
  }

  void guide() {
    if (tutorialMC) {
      // The banner rests on this label, so a frame lost to a popup cannot miss it.
      if (reached(*tutorialMC, "ANIM_END")) tutorialMC = nullptr;
      // Taps are dropped until the banner is in place, so the player cannot act underneath it.
      return dropTap();
    }
    if (tutorialObiStat != Lesson::Task1 && tutorialObiStat != Lesson::Task2) return;
    // The count starts from zero when a banner is sent off. At 30 frames a second the finger comes
    // on the 150th frame.
    if (++tutorialNoTouchCnt < fps() * FINGER_SECONDS) return;
    if (tutorialObiStat == Lesson::Task2) {
      // In the second task the finger always applies. In the first it is shown just while the
      // eraser is missing, so a player who has it but has not opened the door gets none.
      start({tutorialFinger2MC});
    } else if (!itemGetFlg) {
      tutorialFinger1Flg = true;
      start({tutorialFinger1MC});
    }
  }

  void tutorialTouch() override {
    const bool first = tutorialObiStat == Lesson::Banner1;
    // A touch counts only when a banner has come to rest; one still moving in, or a task under
    // way, is left alone.
    if (tutorialMC || (!first && tutorialObiStat != Lesson::Banner2)) return;
    (first ? tutoroal1MC : tutoroal2MC).gotoAndPlay("ANIM_UP");
    tutorialObiStat = first ? Lesson::Task1 : Lesson::Task2;
    tutorialNoTouchCnt = 0;
    dismiss({tutorialFinger1MC, tutorialFinger2MC});
  }

  // Steps through the end of the tutorial: 0.6 seconds of pause, the main music, 2 more seconds,
  // the title's fade, then the wait for its button.
  void closeTutorial() {
    switch (animStat) {
      case STEP_BGM_DELAY:
        if (!waitedFrames(static_cast<int>(fps() * 0.6))) break;
        sound().playBGM("BGM_MAIN");
        return beginWait(STEP_TUTORIAL_DELAY);
      case STEP_TUTORIAL_DELAY:
        if (!waited(2)) break;
        // Reverses the parking done in _start. Alpha is set to 0 before show() so the title does
        // not flash up at full strength.
        tutorialTitleMC.setX(0);
        tutorialTitleMC.setAlpha(0);
        tutorialTitleMC.show();
        return changeAnimStat(STEP_TUTORIAL_FADE);
      case STEP_TUTORIAL_FADE:
        // Rises by 0.05 a frame, so the fade takes about 20 frames; the cap keeps rounding from
        // pushing alpha above 1.
        tutorialTitleMC.setAlpha(std::min(1.0, tutorialTitleMC.alpha() + 0.05));
        if (tutorialTitleMC.alpha() < 1) break;
        tutorialTitleMC.playAll();
        return changeAnimStat(STEP_TUTORIAL_END);
      case STEP_TUTORIAL_END:
        // The button cannot be pressed until its own animation has reached the last frame.
        if (titleStartBtn.atLastFrame()) hitAreaBtn.show();
        return keepTap();
    }
  }

  void leaveForSelect() {
    // closeTutorial has no case for STEP_END, so nothing further runs here while the scene
    // changes.
    changeAnimStat(STEP_END);
    main.sceneController->toScene(SceneClass::SelectScene);
    soundControler("SE_START_BTN");
  }
};

const runtime::ClipClass<STAGE_KOKUBAN1> registered("STAGE_KOKUBAN1");

}  // namespace
