/*
 * Runs a tug-of-war over a tongue that shows only now and then. After the opening, runStep()
 * counts its own calls to time the tongue; a tap on it enters STEP_PULL, where taps add to
 * rendaCnt and each step takes 1 away. Reaching RENDA_MAX clears the stage, while an empty gauge
 * leads back to the idle step. Outside the pull, a tap on the mouse or the snake goes through
 * fail() to a bad ending, as does the net dropped on either.
 */
#include <algorithm>
#include <cstdlib>

#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// A lonely snake takes the hero for one of its kind and will not let go. Its tongue is the loose end.
class STAGE_SNAKE : public STAGE_BASE {
 public:
  STAGE_SNAKE() : STAGE_BASE("SNAKE", ITEM_NO_NET) {}

 private:
  enum Item { ITEM_NO_NET = 1 };
  enum Tap { TAP_MOUSE = 1, TAP_SNAKE, TAP_TONGUE, TAP_GAUGE };
  enum Ending { BAD_END_MOUSE_TAP = 1, BAD_END_SNAKE_TAP, BAD_END_NET };
  enum Step {
    STEP_TAIKI = 1,
    STEP_OP,
    STEP_PULL,
    STEP_MOUSE_END = 100,
    STEP_SNAKE_END = 200,
    STEP_NET_END = 300,
    STEP_CLEAR_END = 400
  };
  static constexpr int RENDA_MAX = 100, RENDA_PER_TAP = 20, PERO_SECONDS = 2;
  static constexpr int GAUGE_inMCNER_Y_BOTTOM = 516, GAUGE_inMCNER_Y_TOP = 356;
  // Comes to 356 - 516 = -160; it is negative because y grows downward and a fuller gauge moves
  // the bar up.
  static constexpr int GAUGE_inMCNER_Y_HEIGHT = GAUGE_inMCNER_Y_TOP - GAUGE_inMCNER_Y_BOTTOM;
  static constexpr double GAUGE_CATCH_UP = 0.6;

  Clip& shOpMC = idling("_shOpMC");
  Clip& shNormalMC = hidden(picture("_shNormalMC"));
  Clip& shPeroMC = waiting("_shPeroMC");
  Clip& shPullMC = waiting("_shPullMC");
  Clip& shMouseTapBadMC = waiting("_shMouseTapBadMC");
  Clip& shSnakeTapBadMC = waiting("_shSnakeTapBadMC");
  Clip& shNetBadMC = waiting("_shNetBadMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& yokyaOpMC = idling("_yokyaOpMC");
  Clip& yokyaNormalMC = hidden(picture("_yokyaNormalMC"));
  Clip& yokyaMouseTapBadMC = waiting("_yokyaMouseTapBadMC");
  Clip& yokyaSnakeTapBadMC = waiting("_yokyaSnakeTapBadMC");
  Clip& yokyaNetBadMC = waiting("_yokyaNetBadMC");
  Clip& yokyaClearMC = waiting("_yokyaClearMC");
  Clip& gaugeMC = waiting("_gaugeMC");
  // Members are initialised in the order they are declared, so gaugeMC has to stand above the two
  // clips taken from it.
  Clip& inMC = gaugeMC.clip("_inMC");
  Clip& yajirushiMC = gaugeMC.clip("_yajirushiMC");
  Clip& netFallMC = waiting("_netFallMC");
  Clip& mouseHitAreaMC = tapArea("_mouseHitAreaMC", TAP_MOUSE);
  Clip& shHitAreaMC = tapArea("_shHitAreaMC", TAP_SNAKE);
  Clip& beroHitAreaMC = hidden(tapArea("_beroHitAreaMC", TAP_TONGUE));
  Clip& gageHitAreaMC = hidden(tapArea("_gageHitAreaMC", TAP_GAUGE));

  // peroCnt counts idle steps, rendaCnt is the real pull, and gaugeRendaCnt is the value drawn,
  // which trails behind it.
  int peroCnt = 0, rendaCnt = 0, gaugeRendaCnt = 0;

  void _start() override {
    endFooterDown();
    getNoPopItem(ITEM_NO_NET);
    changeAnimStat(STEP_OP);
  }

  void runStep() override {
    switch (animStat) {
      case STEP_OP:
        hear(yokyaOpMC);
        if (finished(shOpMC)) endOpening();
        break;
      case STEP_TAIKI:
        // At 30 frames a second the wait is 60 calls. drawTongueIn() zeroes the count again, so
        // the next wait is measured from the moment the tongue is back in.
        if (++peroCnt >= fps() * PERO_SECONDS) flickTongue();
        if (shPeroMC.atLastFrame()) drawTongueIn();
        break;
      case STEP_PULL:
        slackenTug();
        break;
      case STEP_MOUSE_END:
        hear(yokyaMouseTapBadMC);
        if (finished(shMouseTapBadMC)) gotoResult("BAD1");
        break;
      case STEP_SNAKE_END:
        hear(yokyaSnakeTapBadMC);
        if (finished(shSnakeTapBadMC)) gotoResult("BAD2");
        break;
      case STEP_NET_END:
        hear({shNetBadMC, yokyaNetBadMC});
        if (outlasted(shNetBadMC, 1)) gotoResult("BAD3");
        break;
      case STEP_CLEAR_END:
        hear(yokyaClearMC);
        // In spite of the label's name, this is where the gauge goes away.
        if (shClearMC.currentLabel() == "GAUGE_VISIBLE") gaugeMC.hide();
        if (reached(shClearMC, "GOTO_RESULT")) gotoResult("CLEAR1");
        break;
    }
  }

  void tapped(int code) override {
    // During the pull only the gauge counts, so a hasty tap on the snake or the mouse does not end
    // the stage.
    if (animStat == STEP_PULL) {
      if (code == TAP_GAUGE) tug();
      return;
    }
    switch (code) {
      case TAP_MOUSE:
        return fail(shMouseTapBadMC, yokyaMouseTapBadMC, BAD_END_MOUSE_TAP, STEP_MOUSE_END);
      case TAP_SNAKE:
        return fail(shSnakeTapBadMC, yokyaSnakeTapBadMC, BAD_END_SNAKE_TAP, STEP_SNAKE_END);
      case TAP_TONGUE:
        return grabTongue();
    }
  }

  bool dropped(const ItemMC& item) override {
    if (!landsOnShape(item, shHitAreaMC) && !lands(item, mouseHitAreaMC)) return false;
    park(shHitAreaMC);
    park(mouseHitAreaMC);
    start({netFallMC});
    fail(shNetBadMC, yokyaNetBadMC, BAD_END_NET, STEP_NET_END);
    return true;
  }

  void endOpening() {
    dismiss({shOpMC, yokyaOpMC});
    reveal({shNormalMC, yokyaNormalMC});
    checkFooterUp();
    changeAnimStat(STEP_TAIKI);
  }

  void flickTongue() {
    peroCnt = 0;
    beroHitAreaMC.show();
    shNormalMC.hide();
    start({shPeroMC});
    soundControler("SE_SNAKE");
  }

  void drawTongueIn() {
    peroCnt = 0;
    beroHitAreaMC.hide();
    rewind({shPeroMC});
    shNormalMC.show();
  }

  void grabTongue() {
    drawTongueIn();
    // drawTongueIn() has just shown the idle hero, so this must follow it, or he would be seen
    // together with the pulling clip.
    shNormalMC.hide();
    start({shPullMC, gaugeMC});
    gageHitAreaMC.show();
    rendaCnt += RENDA_PER_TAP;
    soundControler("SE_NOTICE");
    changeAnimStat(STEP_PULL);
  }

  void slackenTug() {
    rendaCnt = std::max(0, rendaCnt - 1);
    const int gap = rendaCnt - gaugeRendaCnt;
    // Moves the drawn value 0.6 of the way. On the first step after a grab rendaCnt goes from 20
    // to 19, the gauge from 0 to int(11.4) = 11, and y becomes int(516 - 17.6) = 498. A gap of 1
    // is closed outright, since going from 5 to 6 the cast would give int(5.6) = 5 again and
    // again.
    gaugeRendaCnt = std::abs(gap) <= 1 ? rendaCnt : static_cast<int>(gaugeRendaCnt + GAUGE_CATCH_UP * gap);
    const double share = static_cast<double>(gaugeRendaCnt) / RENDA_MAX;
    const int y = static_cast<int>(share * GAUGE_inMCNER_Y_HEIGHT + GAUGE_inMCNER_Y_BOTTOM);
    inMC.setY(std::clamp(y, GAUGE_inMCNER_Y_TOP, GAUGE_inMCNER_Y_BOTTOM));
    // A gauge of 1 already gives y = 514, so the grip is lost only at 0. By then rendaCnt is 0
    // too, and the next grab starts afresh from 20.
    y >= GAUGE_inMCNER_Y_BOTTOM ? loseGrip() : keepTap();
  }

  void loseGrip() {
    shPullMC.hide();
    shNormalMC.show();
    dismiss({gageHitAreaMC, gaugeMC});
    changeAnimStat(STEP_TAIKI);
  }

  void tug() {
    rendaCnt += RENDA_PER_TAP;
    // The grab's own 20 counts, so four quick tugs make 100, but one step of slack in between
    // leaves 99 and calls for a fifth.
    if (rendaCnt < RENDA_MAX) return soundControler("SE_NOTICE");
    // The drawn value lags behind and slackenTug() does not run after this, so the bar is put at
    // the top directly.
    inMC.setY(GAUGE_inMCNER_Y_TOP);
    yajirushiMC.hide();
    replace(shPullMC, shClearMC);
    replace(yokyaNormalMC, yokyaClearMC);
    awardSticker(4);
    soundControler("SE_PON_BIRTH");
    changeAnimStat(STEP_CLEAR_END);
  }

  /// Each bad ending has the sticker of its own number.
  void fail(Clip& hero, Clip& classmate, Ending ending, Step step) {
    // The tongue may be in or out at the moment of the mistake, so both hero clips go.
    dismiss({shNormalMC, shPeroMC, yokyaNormalMC});
    start({hero, classmate});
    beginEnding(ending, ending, step);
  }
};

const runtime::ClipClass<STAGE_SNAKE> registered("STAGE_SNAKE");

}  // namespace
