/*
 * Plays two scenes in one stage: runStep watches the clips and moves animStat on, while taps and
 * drops start the next action. In the first scene a bag is tapped twice and the letter from it is
 * dropped on the hero. A fade then brings up the second scene and goes back to the same idle step.
 * Dropping the second item there starts the ending, which waits for its message, then two seconds,
 * then a tap on the stage-select button. The fields look up their clips during construction, so
 * the order of their declarations matters.
 */
#include "ButtonManager.h"
#include "Main.h"
#include "lib/SoundMaster.h"
#include "mc/ItemMC.h"
#include "runtime/Runtime.h"
#include "stage/STAGE_BASE.h"

namespace {

/// The finale: a letter on graduation day, and its answer many years later, above the clouds.
class STAGE_LONG : public STAGE_BASE {
 public:
  STAGE_LONG() : STAGE_BASE("LONG", ITEM_NO_FAMILY) {}

 private:
  enum Item { ITEM_NO_LETTER = 1, ITEM_NO_FAMILY };
  enum Tap { TAP_BAG = 1, TAP_FAMILY, TAP_SPARROW, TAP_CLOUD, TAP_STAGE_SELECT = 100 };
  enum Step {
    STEP_TAIKI = 1,
    STEP_OP,
    STEP_KUMO_MOVE = 4,
    STEP_FIRST_CLEAR = 100,
    STEP_CLEAR_END = 200,
    STEP_CLEAR_DELAY,
    STEP_CLEAR_TAIKI
  };
  // The bag's picture goes from frame 1 to 2 on the first tap and to 3 once the letter is out.
  enum BagFrame { BAG_OPEN = 2, BAG_EMPTY };
  static constexpr int ARROW_UNCOVERED_FRAME = 26;

  Clip& stageSelectBtn = hidden(button("_stageSelectBtn", TAP_STAGE_SELECT));

  // Names below are looked up inside this clip until the next within. Members are initialised in
  // the order of declaration, so moving a field across either call changes which clip it gets:
  // both scenes have a _shSwipeHitAreaMC.
  Clip& firstAnimMC = within("_firstAnimMC");
  Clip& shOpMC = idling("_shOpMC");
  Clip& shLetterMC = waiting("_shLetterMC");
  Clip& heroinOpMC = idling("_heroinOpMC");
  Clip& heroinTaikiMC = hidden(picture("_heroinTaikiMC"));
  Clip& heroinLetterMC = waiting("_heroinLetterMC");
  Clip& friendsMC = standing("_friendsMC");
  Clip& letterHitAreaMC = tapArea("_letterHitAreaMC", TAP_BAG);
  Clip& firstSwipeHitAreaMC = dropZone("_shSwipeHitAreaMC");

  Clip& secondAnimMC = within("_secondAnimMC");
  Clip& kumoMC = standing("_kumoMC");
  Clip& shTaikiMC = standing("_shTaikiMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& familyTaikiMC = standing("_familyTaikiMC");
  Clip& suzumeTaikiMC = standing("_suzumeTaikiMC");
  Clip& suzumeFlyMC = waiting("_suzumeFlyMC");
  Clip& dummyBtn = hidden(picture("_dummyBtn"));
  Clip& endMesMC = standing("_endMesMC");
  Clip& familyHitAreaMC = tapArea("_familyHitAreaMC", TAP_FAMILY);
  Clip& suzumeHitAreaMC = tapArea("_suzumeHitAreaMC", TAP_SPARROW);
  Clip& kumoHitAreaMC = tapArea("_kumoHitAreaMC", TAP_CLOUD);
  Clip& secondSwipeHitAreaMC = dropZone("_shSwipeHitAreaMC");

  bool letterFlg = false, suzumeFlg = false;

  void _start() override {
    // The field initialisers end inside the second scene; this goes back to the stage itself,
    // where the full paths below begin.
    within("");
    for (const char* path : {"_firstAnimMC._haikeiMC", "_firstAnimMC._sakuraMC"}) idling(path);
    for (const char* path : {"_firstAnimMC._fenceMC", "_secondAnimMC._haikeiMC", "_secondAnimMC._fenceMC"})
      picture(path);
    dismiss({secondAnimMC});
    pushAnimMC(secondAnimMC);
    // The album and the years-later scene are large pictures that each come in at once: they are painted while the
    // first scene plays.
    for (runtime::Clip* later : {fadeMC, &secondAnimMC}) runtime::Runtime::current().paintAhead(*later);
    leaveIdle(STEP_OP);
  }

  void runStep() override {
    switch (animStat) {
      case STEP_OP:
        if (finished(shOpMC)) awaitLetter();
        break;
      case STEP_FIRST_CLEAR:
        hear(shLetterMC);
        if (finished(friendsMC)) letYearsPass();
        break;
      case STEP_KUMO_MOVE:
        hear(kumoMC);
        // Testing for frame 26 or later still works if that exact frame is passed over. openTheSky
        // leaves this step, so the test succeeds once.
        if (kumoMC.currentFrame() >= ARROW_UNCOVERED_FRAME) openTheSky();
        break;
      case STEP_CLEAR_END:
        hear(shClearMC);
        if (finished(endMesMC)) beginWait(STEP_CLEAR_DELAY);
        break;
      case STEP_CLEAR_DELAY:
        if (waited(2)) offerStageSelect();
        break;
      case STEP_CLEAR_TAIKI:
        // Repeated on every pass, because this step is not the idle one and must still take a tap.
        keepTap();
        break;
    }
  }

  void tapped(int code) override {
    if (animStat == STEP_CLEAR_TAIKI) {
      if (code == TAP_STAGE_SELECT) leave();
      return;
    }
    switch (code) {
      // One area serves two taps. The first sets letterFlg and opens the bag; the second empties
      // it, picks up the letter and removes the area.
      case TAP_BAG:
        return letterFlg ? takeLetter() : openBag();
      case TAP_FAMILY:
        return pickUp(ITEM_NO_FAMILY, {familyHitAreaMC, familyTaikiMC});
      case TAP_SPARROW:
        return sendSparrowOff();
      case TAP_CLOUD:
        return wakeCloud();
    }
  }

  bool dropped(const ItemMC& item) override {
    const bool isLetter = item.itemNo() == ITEM_NO_LETTER;
    // The item decides which scene's zone is tested. A miss returns false before anything has
    // changed.
    Clip& zone = isLetter ? firstSwipeHitAreaMC : secondSwipeHitAreaMC;
    if (!lands(item, zone)) return false;
    park(zone);
    isLetter ? readLetter() : shareTheView();
    return true;
  }

  void awaitLetter() {
    heroinOpMC.hide();
    heroinTaikiMC.show();
    changeAnimStat(STEP_TAIKI);
  }

  void openBag() {
    letterFlg = true;
    mcStop(heroinTaikiMC, BAG_OPEN);
    soundControler("SE_PASA");
  }

  void takeLetter() {
    mcStop(heroinTaikiMC, BAG_EMPTY);
    pickUp(ITEM_NO_LETTER, {letterHitAreaMC});
  }

  void readLetter() {
    replace(shOpMC, shLetterMC);
    replace(heroinTaikiMC, heroinLetterMC);
    friendsMC.playAll();
    soundControler("SE_MEKURI");
    changeAnimStat(STEP_FIRST_CLEAR);
  }

  // The second scene is shown once the screen is covered, so the change is not seen, and its clips
  // start when the delay ends. Both lambdas hold this, so the stage must outlive the fade.
  void letYearsPass() {
    fadeStart({.nextStep = STEP_TAIKI,
               .inStep = 0.02,
               .holdSeconds = 0,
               .onCovered = [this] { secondAnimMC.show(); },
               .onDelayEnd =
                   [this] {
                     start({shTaikiMC, familyTaikiMC, suzumeTaikiMC});
                   }});
  }

  void sendSparrowOff() {
    suzumeHitAreaMC.hide();
    // A tap and the ending both come here. A sparrow that has already gone is not replaced a
    // second time.
    if (suzumeFlg) return;
    suzumeFlg = true;
    replace(suzumeTaikiMC, suzumeFlyMC);
  }

  // dummyBtn stays up until openTheSky hides it and gives control back. The cloud clip is not
  // stopped at that point.
  void wakeCloud() {
    kumoHitAreaMC.hide();
    dummyBtn.show();
    kumoMC.playAll();
    changeAnimStat(STEP_KUMO_MOVE);
  }

  void openTheSky() {
    dummyBtn.hide();
    backToIdle();
  }

  void shareTheView() {
    replace(shTaikiMC, shClearMC);
    sendSparrowOff();
    endMesMC.playAll();
    beginEnding(CLEAR_END, 1, STEP_CLEAR_END);
  }

  void offerStageSelect() {
    stageSelectBtn.show();
    changeAnimStat(STEP_CLEAR_TAIKI);
  }

  void leave() {
    gotoResult("CLEAR1");
    // The effects are stopped before the button sound is asked for; in the reverse order that
    // sound would be cut off too.
    sound().stopSEAll();
    soundControler("SE_BUTTON");
    main.buttonManager->removeEventListenerAll(*this);
  }
};

// Nothing refers to this object again: constructing it ties the name to the class. The unnamed
// namespace lets other stages use the same identifier.
const runtime::ClipClass<STAGE_LONG> registered("STAGE_LONG");

}  // namespace
