/*
 * Plays the art-class puzzle by moving animStat between waiting for taps and waiting for clips.
 * The door must be open for the book to be taken as its bearer passes, and the statue must fall
 * before its pedestal can be picked up. dropped() raises isShBook and isDaizaSet in either order,
 * and both together start the clear. Tapping the girl or the classmate before that ends in one of
 * four drawings, and dropping the brush on the hero ends in the museum.
 */
#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// The art class. The model fits on nobody's paper until he sits down with a book.
class STAGE_SKETCH : public STAGE_BASE {
 public:
  STAGE_SKETCH() : STAGE_BASE("SKETCH", ITEM_NO_DAIZA) {}

 private:
  enum Item { ITEM_NO_BOOK = 1, ITEM_NO_FUDE, ITEM_NO_DAIZA };
  enum Tap { TAP_BOOK = 1, TAP_BRUSH, TAP_STATUE, TAP_PEDESTAL, TAP_CLOTH, TAP_DOOR, TAP_HEROINE = 10, TAP_CLASSMATE };
  enum Ending { BAD_END_HEROIN_A = 1, BAD_END_HEROIN_B, BAD_END_YOKYA_A, BAD_END_YOKYA_B, BAD_END_MUSEUM };
  // Stickers are not numbered like endings: both heroine endings give 1, both classmate endings
  // give 2, and the museum, ending 5, gives 3. STICKER_SHY belongs to no ending and is awarded by
  // liftCloth().
  enum Sticker { STICKER_HEROINE = 1, STICKER_CLASSMATE, STICKER_MUSEUM, STICKER_SHY, STICKER_CLEAR };
  enum Step {
    STEP_TAIKI = 1,
    STEP_DOOR_OPEN,
    STEP_DOOR_CLOSE,
    STEP_SEKIZO_FALL,
    STEP_SH_SHY,
    STEP_HEROIN_WRITE = 100,
    STEP_YOKYA_WRITE = 200,
    STEP_MUSEUM_END = 300,
    STEP_MUSEUM_END_KEKKA,
    STEP_CLEAR_END = 400,
    STEP_CLEAR_END_KEKKA
  };

  /// One way of being drawn that goes wrong.
  struct Sitting {
    // The braces below fill these by position, so the order must hold: ending, the hero's clip,
    // the clip of whoever draws him, the drawing.
    Ending ending;
    Clip &model, &artist, &sketch;
  };

  Clip& shNormalMC = idling("_shNormalMC");
  Clip& shShyMC = waiting("_shShyMC");
  Clip& shBookMC = waiting("_shBookMC");
  Clip& shMuseumMC = waiting("_shMuseumMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& heroinNormalMC = idling("_heroinNormalMC");
  Clip& yokyaNormalMC = idling("_yokyaNormalMC");
  Clip& heroinClearMC = waiting("_heroinClearMC");
  Clip& yokyaClearMC = waiting("_yokyaClearMC");
  Clip& fudeMC = picture("_fudeMC");
  Clip& sekizoMC = standing("_sekizoMC");
  /// Where the bust lies once it has fallen; it takes the taps there, so that they do not reach the girl.
  Clip& sekizoFallenMC = clip("_sekizoFallenMC");
  Clip& daizaMC = hidden(picture("_daizaMC"));
  Clip& doorMC = standing("_doorMC");
  Clip& teacherMC = idling("_teacherMC");
  Clip& nothingMC = hidden(picture("_teacherMC._nothingMC"));
  Clip& museumEndMC = waiting("_museumEndMC");
  Clip& clearEndMC = waiting("_clearEndMC");
  Clip& bookHitAreaMC = hidden(tapArea("_bookHitAreaMC", TAP_BOOK));
  Clip& fudeHitAreaMC = tapArea("_fudeHitAreaMC", TAP_BRUSH);
  Clip& sekizoHitAreaMC = tapArea("_sekizoHitAreaMC", TAP_STATUE);
  Clip& daizaHitAreaMC = hidden(tapArea("_daizaHitAreaMC", TAP_PEDESTAL));
  Clip& clothHitAreaMC = tapArea("_clothHitAreaMC", TAP_CLOTH);
  Clip& shSwipHitAreaMC = dropZone("_shSwipHitAreaMC");
  const Sitting heroinA{BAD_END_HEROIN_A, waiting("_shHeroinWriteNormalMC"), waiting("_heroinWriteAMC"),
                        waiting("_sketchHeroinAMC")};
  const Sitting heroinB{BAD_END_HEROIN_B, waiting("_shHeroinWriteWithBookMC"), waiting("_heroinWriteBMC"),
                        waiting("_sketchHeroinBMC")};
  const Sitting yokyaA{BAD_END_YOKYA_A, waiting("_shYokyaWriteNormalMC"), waiting("_yokyaWriteAMC"),
                       waiting("_sketchYokyaAMC")};
  const Sitting yokyaB{BAD_END_YOKYA_B, waiting("_shYokyaWriteWithBookMC"), waiting("_yokyaWriteBMC"),
                       waiting("_sketchYokyaBMC")};
  // Null until drawModel() points it at one of the four members above. runStep() uses it unchecked
  // in the two writing steps, so it must be set before either is entered.
  const Sitting* sitting = nullptr;
  bool doorOpenFlg = false, isDaizaSet = false, isShBook = false, isFirstShy = false;

  void _start() override {
    for (const char* pupil : {"_mobOkuLeftMC", "_mobOkuRightMC", "_mobTemaeLeftMC", "_mobTemaeRightMC"}) idling(pupil);
    tapArea("_doorHitAreaMC", TAP_DOOR);
    tapArea("_heroinHitAreaMC", TAP_HEROINE);
    tapArea("_yokyaHitAreaMC", TAP_CLASSMATE);
    soundControler("SE_WRITE_LOOP");
  }

  void runStep() override {
    switch (animStat) {
      case STEP_TAIKI:
        // The teacher's clip moves on without any input, so the book's hit area has to be worked
        // out again on each idle step.
        checkIsGetBook();
        break;
      case STEP_DOOR_OPEN:
        // One clip holds both movements: opening is over at a label, closing at the last frame.
        // restDoor() stops the playhead in both cases, so that it does not run on.
        if (doorMC.currentLabel() == "OPEN_END") restDoor(true);
        break;
      case STEP_DOOR_CLOSE:
        if (doorMC.atLastFrame()) restDoor(false);
        break;
      case STEP_SEKIZO_FALL:
        if (finished(sekizoMC)) freePedestal();
        break;
      case STEP_SH_SHY:
        if (shShyMC.atLastFrame()) poseAgain();
        break;
      case STEP_HEROIN_WRITE:
      // Both steps can share this code because the clips come from sitting and the ending was
      // already given to beginEnding().
      case STEP_YOKYA_WRITE:
        hear(sitting->artist);
        if (finished(sitting->model)) gotoEndingResult();
        break;
      case STEP_MUSEUM_END:
        if (reached(shMuseumMC, "FADE_START")) fadeToMuseum();
        break;
      case STEP_MUSEUM_END_KEKKA:
        if (waited(3)) gotoResult("BAD5");
        break;
      case STEP_CLEAR_END:
        if (hear(heroinClearMC) == "kaku") soundControler("SE_DRAW");
        if (reached(shClearMC, "FADE_START")) fadeToPrize();
        break;
      case STEP_CLEAR_END_KEKKA:
        if (waited(4)) gotoResult("CLEAR1");
        break;
    }
  }

  void tapped(int code) override {
    switch (code) {
      case TAP_BOOK:
        pickUp(ITEM_NO_BOOK, {bookHitAreaMC, teacherMC.clip("_bookMC")});
        // This clip is nested in the teacher's, as the book is, so the change travels along with
        // him.
        return nothingMC.show();
      case TAP_BRUSH:
        return pickUp(ITEM_NO_FUDE, {fudeHitAreaMC, fudeMC});
      case TAP_STATUE:
        // Hidden at once so that a second tap cannot start the fall again. The pedestal's own hit
        // area appears only when the fall is over.
        sekizoHitAreaMC.hide();
        start({sekizoMC});
        return changeAnimStat(STEP_SEKIZO_FALL);
      case TAP_PEDESTAL:
        // This is the pedestal inside the statue's clip; daizaMC, which setPedestal() shows later,
        // is a different one.
        return pickUp(ITEM_NO_DAIZA, {daizaHitAreaMC, sekizoMC.clip("_daizaMC")});
      case TAP_CLOTH:
        return liftCloth();
      case TAP_DOOR:
        return slideDoor();
      case TAP_HEROINE:
        return drawModel(heroinNormalMC, isShBook ? heroinB : heroinA, STICKER_HEROINE, STEP_HEROIN_WRITE);
      case TAP_CLASSMATE:
        return drawModel(yokyaNormalMC, isShBook ? yokyaB : yokyaA, STICKER_CLASSMATE, STEP_YOKYA_WRITE);
    }
  }

  bool dropped(const ItemMC& item) override {
    if (!lands(item, shSwipHitAreaMC)) return false;
    switch (item.itemNo()) {
      case ITEM_NO_BOOK:
        giveBook();
        break;
      case ITEM_NO_FUDE:
        paintHimself();
        break;
      case ITEM_NO_DAIZA:
        setPedestal();
        break;
    }
    // Tested after the switch rather than inside one case, so book first and pedestal first lead
    // to the same ending.
    if (isShBook && isDaizaSet) sitAndRead();
    return true;
  }

  bool principalPasses() const {
    // Both ends of each range count, so the book is within reach for 41 frames at a time. The
    // figures belong to the timeline of _teacherMC and must change with it.
    const int frame = teacherMC.currentFrame();
    return (frame >= 90 && frame <= 130) || (frame >= 260 && frame <= 300);
  }

  void checkIsGetBook() { bookHitAreaMC.setVisible(doorOpenFlg && !getHaveItem(ITEM_NO_BOOK) && principalPasses()); }

  void slideDoor() {
    // An open door cannot be shut on the principal: at frame 130 a tap does nothing, at 131 it
    // closes the door. A shut door opens at any frame.
    if (doorOpenFlg && principalPasses()) return;
    doorMC.gotoAndPlay(doorOpenFlg ? "DOOR_CLOSE" : "DOOR_OPEN");
    soundControler("SE_KYOSITU_DOOR_OPEN");
    // doorOpenFlg still holds the old state here and flips in restDoor(), so no book is offered
    // through a door that is still sliding open.
    changeAnimStat(doorOpenFlg ? STEP_DOOR_CLOSE : STEP_DOOR_OPEN);
  }

  void restDoor(bool open) {
    doorOpenFlg = open;
    doorMC.stop();
    changeAnimStat(STEP_TAIKI);
  }

  void freePedestal() {
    sekizoFallenMC.show();
    daizaHitAreaMC.show();
    changeAnimStat(STEP_TAIKI);
  }

  void liftCloth() {
    // The sticker is given once, however often the cloth is lifted; isFirstShy turns true after
    // the first time.
    if (!isFirstShy) awardSticker(STICKER_SHY);
    isFirstShy = true;
    replace(shNormalMC, shShyMC);
    soundControler("SE_CHAR_TAP");
    changeAnimStat(STEP_SH_SHY);
  }

  void poseAgain() {
    rewind({shShyMC});
    start({shNormalMC});
    changeAnimStat(STEP_TAIKI);
  }

  void giveBook() {
    isShBook = true;
    // After a lifted cloth poseAgain() starts shNormalMC, which would bring back the hero without
    // his book, so this tap ends here.
    clothHitAreaMC.hide();
    replace(shNormalMC, shBookMC);
    soundControler("SE_MEKURI");
  }

  void setPedestal() {
    isDaizaSet = true;
    daizaMC.show();
    soundControler("SE_OMOI_OKU");
  }

  void drawModel(Clip& atRest, const Sitting& how, Sticker sticker, Step step) {
    sitting = &how;
    // Either pose of the hero may be on stage, depending on isShBook, so both are dismissed;
    // atRest is the idle clip of the one who draws.
    dismiss({shNormalMC, shBookMC, atRest});
    start({how.model, how.artist});
    how.sketch.playAll();  // It shows itself when the drawing is done.
    soundControler("SE_DRAW");
    beginEnding(how.ending, sticker, step);
  }

  void paintHimself() {
    park(shSwipHitAreaMC);
    dismiss({shNormalMC, shBookMC});
    start({shMuseumMC});
    beginEnding(BAD_END_MUSEUM, STICKER_MUSEUM, STEP_MUSEUM_END);
  }

  void sitAndRead() {
    park(shSwipHitAreaMC);
    // Whichever item came last, giveBook() has already put shBookMC in place of shNormalMC by now.
    replace(shBookMC, shClearMC);
    replace(heroinNormalMC, heroinClearMC);
    replace(yokyaNormalMC, yokyaClearMC);
    beginEnding(CLEAR_END, STICKER_CLEAR, STEP_CLEAR_END);
  }

  void fadeToMuseum() {
    // The callbacks hold this as a plain pointer, so the stage must live until the fade is over.
    // The loop begun in _start() is cut only once the screen is covered.
    fadeStart({.tableau = &museumEndMC,
               .nextStep = STEP_MUSEUM_END_KEKKA,
               .onCovered = [this] { soundControler("SE_WRITE_LOOP_STOP"); },
               .onLifted = [this] { soundControler("SE_ZAWAZAWA"); }});
  }

  void fadeToPrize() {
    fadeStart({.tableau = &clearEndMC, .nextStep = STEP_CLEAR_END_KEKKA, .onCovered = [this] {
                 soundControler("SE_WRITE_LOOP_STOP");
                 // fadeToMuseum() needs no such line, as SE_DRAW is not started on that path; here
                 // runStep() starts it at the label "kaku".
                 soundControler("SE_DRAW_STOP");
               }});
  }
};

const runtime::ClipClass<STAGE_SKETCH> registered("STAGE_SKETCH");

}  // namespace
