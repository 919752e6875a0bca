/*
 * Runs a test against the clock, in which an idle hero loses once the timer clip reaches its last
 * frame. The tipped pencil case starts a chain of clips that leads to the clear ending, while the
 * book dropped on the hero leads to a bad one. Whatever ends the idle step also calls stopTime,
 * which leaves a still clock in place of the running one. runStep moves the chain along by the
 * labels and ends of the clips.
 */
#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// The class test. The hero has no eraser and the clock is running; a fallen pencil case is his chance.
class STAGE_KESHIGOMU : public STAGE_BASE {
 public:
  // Idle is step 2 here because the opening takes 1, so the base is told of it explicitly. The
  // order of the Step enum therefore matters.
  STAGE_KESHIGOMU() : STAGE_BASE("KESHIGOMU", ITEM_NO_BOOK, STEP_TAIKI) {}

 private:
  enum Item { ITEM_NO_BOOK = 1 };
  enum Tap { TAP_BOOK = 1, TAP_PENCIL_CASE = 100 };
  enum Ending { BAD_END_BOOK = 1, BAD_END_TIME };
  enum Step {
    STEP_OP = 1,
    STEP_TAIKI,
    STEP_KESHIGOMU_FALL,
    STEP_KESHIGOMU_KIDUKI,
    STEP_BOOK = 200,
    STEP_TIME_OVER = 300,
    STEP_TIME_OVER_DELAY,
    STEP_CLEAR = 500
  };

  Clip& haikeiAnimMC = holder("_haikeiAnimMC");
  Clip& timeEndMC = waiting("_timeEndMC");
  Clip& animMC = within("_haikeiAnimMC._animMC");
  Clip& shTaikiMC = idling("_shTaikiMC");
  Clip& shBookMC = waiting("_shBookMC");
  Clip& shTimeMC = waiting("_shTimeMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& yokyaTaikiMC = idling("_yokyaTaikiMC");
  Clip& yokyaKidukiMC = waiting("_yokyaKidukiMC");
  Clip& yokyaClearMC = waiting("_yokyaClearMC");
  Clip& teacherMC = waiting("_teacherMC");
  // Comes into view only at the KESHIGOMU label of the clear clip.
  Clip& keshigomuMC = hidden(picture("_keshigomuMC"));
  Clip& fudebakoFallMC = standing("_fudebakoFallMC");
  Clip& fudebakoClearMC = hidden(picture("_fudebakoClearMC"));
  Clip& timeMC = standing("_timeMC");
  Clip& timeNoLimitMC = waiting("_timeNoLimitMC");
  Clip& bookMC = tapArea("_bookMC", TAP_BOOK);
  Clip& fudebakoHitAreaMC = tapArea("_fudebakoHitAreaMC", TAP_PENCIL_CASE);
  Clip& shSwipeHitAreaMC = dropZone("_shSwipeHitAreaMC");

  void _start() override {
    for (const char* pupil : {"_mob1MC", "_mob2MC", "_mob3MC"}) idling(pupil);
    // A retry jumps to the opening's last frame, so STEP_OP finds it finished and starts the test
    // by the same path as a first try.
    isRetry() ? skipToEnd(haikeiAnimMC) : soundControler("SE_KARIKARI");
  }

  void runStep() override {
    switch (animStat) {
      case STEP_OP:
        if (finished(haikeiAnimMC)) startTest();
        break;
      case STEP_TAIKI:
        // The clock is watched in the idle step alone, so time can't run out during the pencil
        // case chain.
        if (timeMC.atLastFrame()) runOutOfTime();
        break;
      case STEP_KESHIGOMU_FALL:
        if (reached(fudebakoFallMC, "SE_MOVE_END")) noticeFall();
        break;
      case STEP_KESHIGOMU_KIDUKI:
        if (reached(yokyaKidukiMC, "SE_MOVE_END")) helpClassmate();
        break;
      case STEP_CLEAR:
        if (shClearMC.currentLabel() == "KESHIGOMU") keshigomuMC.show();
        if (finished(shClearMC)) gotoResult("CLEAR1");
        break;
      case STEP_BOOK:
        if (reached(shBookMC, "GOTO_RESULT")) gotoResult("BAD1");
        break;
      case STEP_TIME_OVER:
        if (reached(shTimeMC, "FADE_START")) fadeToMarks();
        break;
      case STEP_TIME_OVER_DELAY:
        if (waited(3)) gotoResult("BAD2");
        break;
    }
  }

  void tapped(int code) override {
    if (code == TAP_BOOK) return pickUp(ITEM_NO_BOOK, {bookMC});
    // The book has returned above, so what remains is the pencil case. Its area is hidden first,
    // and a second tap can't restart the fall.
    fudebakoHitAreaMC.hide();
    start({fudebakoFallMC});
    stopTime();
    takeOver(STEP_KESHIGOMU_FALL);
  }

  bool dropped(const ItemMC& item) override {
    // The item number isn't checked, because the book is the stage's only item.
    if (!lands(item, shSwipeHitAreaMC)) return false;
    park(shSwipeHitAreaMC);
    replace(shTaikiMC, shBookMC);
    start({teacherMC});
    soundControler("SE_MEKURI");
    stopTime();
    beginEnding(BAD_END_BOOK, 1, STEP_BOOK);
    return true;
  }

  void startTest() {
    start({timeMC});
    changeAnimStat(STEP_TAIKI);
  }

  void stopTime() {
    dismiss({timeMC});
    timeNoLimitMC.show();
    // The still clock takes over the frame that the running one had reached: stopped on frame 40,
    // it shows frame 40. This relies on dismiss leaving timeMC's frame alone.
    mcStop(timeNoLimitMC, timeMC.currentFrame());
  }

  void runOutOfTime() {
    soundControler("SE_CHAIM_LONG");
    replace(shTaikiMC, shTimeMC);
    // Also used when time is up, which leaves the still clock on the last frame.
    stopTime();
    beginEnding(BAD_END_TIME, 2, STEP_TIME_OVER);
  }

  void fadeToMarks() {
    // The fade itself moves on to STEP_TIME_OVER_DELAY, where a wait of three seconds leads to the
    // result. The callback ends the chime that runOutOfTime began.
    fadeStart(
        {.tableau = &timeEndMC, .nextStep = STEP_TIME_OVER_DELAY, .play = Fade::Play::AtLifted, .onDelayEnd = [this] {
           soundControler("SE_CHAIM_LONG_STOP");
         }});
  }

  void noticeFall() {
    replace(yokyaTaikiMC, yokyaKidukiMC);
    changeAnimStat(STEP_KESHIGOMU_KIDUKI);
  }

  void helpClassmate() {
    replace(shTaikiMC, shClearMC);
    replace(yokyaKidukiMC, yokyaClearMC);
    // The fallen case was left on show through the classmate's reaction and is swapped only now,
    // together with both pupils.
    replace(fudebakoFallMC, fudebakoClearMC);
    beginEnding(CLEAR_END, 3, STEP_CLEAR);
  }
};

// The class is local to its unnamed namespace, so this object is what ties it to a name that the
// rest of the program can use.
const runtime::ClipClass<STAGE_KESHIGOMU> registered("STAGE_KESHIGOMU");

}  // namespace
