/*
 * Plays a classroom puzzle in which the player chases one boy from window to window, traps him at
 * the door and unmasks another in a wig. Taps and drops start clips and set animStat, and runStep
 * watches those clips and moves on when they finish or reach a label. Opening windows in the order
 * of YOKYA_ANS_ARR leads to the door, the door and the eraser lead to the dropped phone, and the
 * phone to the glasses. The stage is cleared once the wig is off and the glasses are on, in either
 * order, while taking the chocolate ends it badly.
 */
#include <array>
#include <utility>

#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// Valentine's Day. The girl with the chocolate is a boy in a wig, and the classmate is filming from the corridor.
class STAGE_CHOCO : public STAGE_BASE {
 public:
  STAGE_CHOCO() : STAGE_BASE("CHOCO", ITEM_NO_MEGANE) {}

 private:
  enum Item { ITEM_NO_KESHI = 1, ITEM_NO_MEGANE };
  /// The codes below these are the windows' numbers.
  enum Tap { TAP_DOOR = 5, TAP_CHOCOLATE, TAP_GLASSES, TAP_HAIR, TAP_PHONE = 10, TAP_CLOSE };
  enum Ending { BAD_END_FURARE = 1 };
  enum Sticker { STICKER_FOOLED = 1, STICKER_GLASSES, STICKER_NO_WIG, STICKER_CLEAR };
  // Used as numbers: the value plus one is the frame of girlMC, and twice the value gives the
  // first of its entries in looks.
  enum Wig { WIG_ON, WIG_ASKEW, WIG_OFF };
  enum Step {
    STEP_TAIKI = 1,
    STEP_YOKYA_WINDOW_NIGERU,
    STEP_YOKYA_TOBIRA_OPEN,
    STEP_KESHI_FALL,
    STEP_KAKUDAI_PHONE,
    STEP_YOKYA_TOBIRA_NIGERU,
    STEP_HAIR_FALL,
    STEP_FURARE_BAD = 100,
    STEP_CLEAR = 200
  };
  // Window numbers double as tap codes, so this must stay below TAP_DOOR; a window 5 would be
  // handled as the door.
  static constexpr int WINDOW_MAX = 4;
  static constexpr std::array YOKYA_ANS_ARR{3, 4, 2};

  struct Look {
    Clip &pose, &bad;
  };

  Clip& phoneKakudaiMC = hidden(holder("_phoneKakudaiMC"));
  Clip& girlMC = picture("_phoneKakudaiMC._girlMC");
  Clip& meganeMC = picture("_phoneKakudaiMC._meganeMC");
  Clip& meganeHitAreaMC = tapArea("_phoneKakudaiMC._meganeHitAreaMC", TAP_GLASSES);
  Clip& closeBtn = button("_phoneKakudaiMC._closeBtn", TAP_CLOSE);
  Clip& haikeiAnimMC = holder("_haikeiAnimMC");
  Clip& animMC = within("_haikeiAnimMC._animMC");
  Clip& shNormalMC = idling("_shNormalMC");
  Clip& shBadMC = waiting("_shBadMC");
  Clip& shClearMC = waiting("_shClearMC");
  /// In the order of the frames of `_girlNiyaniyaMC`.
  const std::array<Look, 5> looks{{{idling("_girlTaikiBaseMC"), waiting("_girlBadBaseMC")},
                                   {waiting("_girlTaikiMeganeMC"), waiting("_girlBadMeganeMC")},
                                   {waiting("_girlTapFirstBaseMC"), waiting("_girlBadBaseZureMC")},
                                   {waiting("_girlTapFirstMeganeMC"), waiting("_girlBadMeganeZureMC")},
                                   {waiting("_girlTaikiShortMC"), waiting("_girlBadShortMC")}}};
  Clip& girlTapSecondBaseMC = waiting("_girlTapSecondBaseMC");
  Clip& girlTapSecondMeganeMC = waiting("_girlTapSecondMeganeMC");
  Clip& girlNiyaniyaMC = hidden(picture("_girlNiyaniyaMC"));
  Clip& girlNigeruMC = waiting("_girlNigeruMC");
  Clip& heroinBadMC = waiting("_heroinBadMC");
  Clip& heroinClearMC = waiting("_heroinClearMC");
  Clip& friendClearMC = waiting("_friendClearMC");
  Clip& yokyaTobiraTaikiMC = waiting("_yokyaTobiraTaikiMC");
  Clip& yokyaTobiraNigeruMC = waiting("_yokyaTobiraNigeruMC");
  Clip& yokyaTobiraKemuriMC = waiting("_yokyaTobiraKemuriMC");
  Clip& yokyaTobiraSaruMC = waiting("_yokyaTobiraSaruMC");
  Clip& yokyaTobiraBadMC = waiting("_yokyaTobiraBadMC");
  Clip& keshiFallMC = waiting("_keshiFallMC");
  Clip& tobiraMC = picture("_tobiraMC");
  Clip& hairHitAreaMC = tapArea("_hairHitAreaMC", TAP_HAIR);
  Clip& tobiraHitAreaMC = tapArea("_tobiraHitAreaMC", TAP_DOOR);
  Clip& phoneHitAreaMC = hidden(tapArea("_phoneHitAreaMC", TAP_PHONE));
  Clip& keshiSwipeHitAreaMC = dropZone("_keshiSwipeHitAreaMC");
  Clip& girlSwipeHitAreaMC = dropZone("_girlSwipeHitAreaMC");
  Wig hairFlg = WIG_ON;
  // lookNo indexes looks from 0, windowPlayingNo is 0 while no window is open, and
  // windowYokyaHitCnt is both the number of finds and the index of his next window.
  int lookNo = 0, windowPlayingNo = 0, windowYokyaHitCnt = 0;
  bool isMegane = false, isTobiraHaLfOpened = false, isTobiraFullOpened = false, isKeshi = false;
  bool isYokyaLeaving = false;

  static std::string windowName(int no) { return "_window" + std::to_string(no); }
  static std::string runnerName(int no) { return "_yokyaNigeru" + std::to_string(no) + "MC"; }
  Clip& windowMC(int no) { return animMC.clip(windowName(no) + "MC"); }
  Clip& runnerAt(int no) { return animMC.clip(runnerName(no)); }
  Clip& wigFall() { return isMegane ? girlTapSecondMeganeMC : girlTapSecondBaseMC; }
  bool chaseIsOver() const { return windowYokyaHitCnt == std::ssize(YOKYA_ANS_ARR); }

  void _start() override {
    for (int no = 1; no <= WINDOW_MAX; ++no) {
      standing(windowName(no) + "MC");
      tapArea(windowName(no) + "HitAreaMC", no);
    }
    for (int no : YOKYA_ANS_ARR) waiting(runnerName(no));
    tapArea("_chocoHitAreaMC", TAP_CHOCOLATE);
    hideAtNextWindow();
    getNoPopItem(ITEM_NO_KESHI);
  }

  void runStep() override {
    // Runs beside the step switch, because closeZoom returns to STEP_TAIKI and the player may act
    // while he is still leaving.
    if (isYokyaLeaving) seeYokyaOff();
    switch (animStat) {
      case STEP_YOKYA_WINDOW_NIGERU:
        if (finished(runnerAt(windowPlayingNo))) runOn();
        break;
      case STEP_YOKYA_TOBIRA_OPEN:
        if (tobiraMC.currentLabel() == "YOKYA_OPEN_END") peepThroughDoor();
        break;
      case STEP_KESHI_FALL:
        if (finished(keshiFallMC)) dropPhone();
        break;
      case STEP_KAKUDAI_PHONE:
        keepTap();
        break;
      case STEP_YOKYA_TOBIRA_NIGERU:
        if (finished(yokyaTobiraNigeruMC)) restartChase();
        break;
      case STEP_HAIR_FALL:
        if (wigFall().atLastFrame()) loseWig();
        break;
      case STEP_FURARE_BAD:
        followPrank();
        break;
      case STEP_CLEAR:
        hear({shClearMC, heroinClearMC});
        if (outlasted(shClearMC, 0.5)) gotoResult("CLEAR1");
        break;
    }
  }

  void tapped(int code) override {
    switch (code) {
      case TAP_DOOR:
        return openDoor();
      case TAP_CHOCOLATE:
        return takeChocolate();
      case TAP_GLASSES:
        return pickUp(ITEM_NO_MEGANE, {meganeHitAreaMC, meganeMC});
      case TAP_HAIR:
        return pullHair();
      case TAP_PHONE:
        phoneKakudaiMC.show();
        soundControler("SE_DENSHI_TAP");
        return changeAnimStat(STEP_KAKUDAI_PHONE);
      case TAP_CLOSE:
        return closeZoom();
      default:
        return openWindow(code);
    }
  }

  bool dropped(const ItemMC& item) override {
    if (item.itemNo() == ITEM_NO_KESHI && isTobiraHaLfOpened && lands(item, keshiSwipeHitAreaMC)) {
      setEraser();
      return true;
    }
    if (item.itemNo() == ITEM_NO_MEGANE && overlaps(item, girlSwipeHitAreaMC)) {
      putGlassesOn();
      return true;
    }
    return false;
  }

  // Needs a chase that is not over, since at throws when the count has reached 3.
  void hideAtNextWindow() { runnerAt(YOKYA_ANS_ARR.at(windowYokyaHitCnt)).show(); }

  void closeWindow() {
    if (windowPlayingNo != 0) windowMC(std::exchange(windowPlayingNo, 0)).gotoAndPlay("CLOSE");
  }

  void openWindow(int no) {
    if (no == windowPlayingNo) return;
    closeWindow();
    windowPlayingNo = no;
    windowMC(no).gotoAndPlay("OPEN");
    // An open window and a fully opened door exclude each other: this shuts the door, and
    // slideDoor shuts the window.
    if (std::exchange(isTobiraFullOpened, false)) tobiraMC.gotoAndPlay("FULL_CLOSE");
    soundControler("SE_MADO_MOVE");
    if (chaseIsOver() || no != YOKYA_ANS_ARR.at(windowYokyaHitCnt)) return;
    // Counted before he runs, so runOn already sees the next place: finding him at window 3 makes
    // the count 1 and shows him at window 4, and the find at window 2 makes it 3 and sends him to
    // the door.
    ++windowYokyaHitCnt;
    start({runnerAt(no)});
    changeAnimStat(STEP_YOKYA_WINDOW_NIGERU);
  }

  void runOn() {
    rewind({runnerAt(windowPlayingNo)});
    if (!chaseIsOver()) {
      hideAtNextWindow();
      return changeAnimStat(STEP_TAIKI);
    }
    start({yokyaTobiraTaikiMC});
    slideDoor("YOKYA_OPEN");
    changeAnimStat(STEP_YOKYA_TOBIRA_OPEN);
  }

  void slideDoor(std::string_view section) {
    closeWindow();
    tobiraMC.gotoAndPlay(section);
    soundControler("SE_KYOSITU_DOOR_OPEN");
  }

  void peepThroughDoor() {
    tobiraMC.stop();
    isTobiraHaLfOpened = true;
    changeAnimStat(STEP_TAIKI);
  }

  void setEraser() {
    park(keshiSwipeHitAreaMC);
    isKeshi = true;
    keshiFallMC.show();
    soundControler("SE_PAKA");
  }

  // What a tap does depends on how far the door stands. Ajar, it opens on the boy behind it, who
  // flees unless the eraser is set; otherwise the first tap opens it fully and further taps do
  // nothing until a window has shut it.
  void openDoor() {
    if (!std::exchange(isTobiraHaLfOpened, false)) {
      if (!std::exchange(isTobiraFullOpened, true)) slideDoor("FULL_OPEN");
      return;
    }
    slideDoor("HALF_OPEN");
    if (!isKeshi) {
      replace(yokyaTobiraTaikiMC, yokyaTobiraNigeruMC);
      return changeAnimStat(STEP_YOKYA_TOBIRA_NIGERU);
    }
    dismiss({tobiraHitAreaMC, yokyaTobiraTaikiMC});
    start({yokyaTobiraKemuriMC, keshiFallMC});
    changeAnimStat(STEP_KESHI_FALL);
  }

  // The door was left open by the failed ambush, so its flag is set for the next opened window to
  // shut it. isKeshi is still false here, which leaves the eraser to be placed in the next round.
  void restartChase() {
    rewind({keshiFallMC, yokyaTobiraNigeruMC});
    isTobiraFullOpened = true;
    windowYokyaHitCnt = 0;
    hideAtNextWindow();
    changeAnimStat(STEP_TAIKI);
  }

  void dropPhone() {
    phoneHitAreaMC.show();
    changeAnimStat(STEP_TAIKI);
  }

  // Without the glasses the phone stays in place and can be looked at again; with them, closing
  // the view sends the boy on his way.
  void closeZoom() {
    phoneKakudaiMC.hide();
    changeAnimStat(STEP_TAIKI);
    if (!getHaveItem(ITEM_NO_MEGANE)) return;
    dismiss({phoneHitAreaMC, yokyaTobiraKemuriMC, keshiFallMC});
    start({yokyaTobiraSaruMC});
    isYokyaLeaving = true;
  }

  /// He takes his phone and goes, and the door slides shut behind him; only then can it be opened again.
  void seeYokyaOff() {
    if (hear(yokyaTobiraSaruMC) == "DOOR_CLOSE") tobiraMC.gotoAndPlay("FULL_CLOSE");
    if (!yokyaTobiraSaruMC.atLastFrame()) return;
    isYokyaLeaving = false;
    rewind({yokyaTobiraSaruMC});
    tobiraHitAreaMC.show();
    mcStop(tobiraMC, 1);
  }

  /// Hides the girl and picks her look; the caller shows it. Unmasked, she has none.
  void changeGirlStat() {
    // The old pose must go before lookNo changes, or it would stay on the stage beside the new
    // one.
    dismiss({looks.at(lookNo).pose});
    // Glasses with an askew wig give 1 * 2 + 1 = 3, the fourth look, and no wig without glasses
    // gives 4, the last. No wig with glasses would give 5, outside the array, so lookNo then keeps
    // its old value.
    if (hairFlg != WIG_OFF || !isMegane) lookNo = hairFlg * 2 + (isMegane ? 1 : 0);
    mcStop(girlNiyaniyaMC, lookNo + 1);
  }

  void showGirl() { start({looks.at(lookNo).pose}); }

  // The first pull leaves the wig askew and the second takes it off; the hit area goes with the
  // second, so there is no third.
  void pullHair() {
    hairFlg = hairFlg == WIG_ON ? WIG_ASKEW : WIG_OFF;
    changeGirlStat();
    mcStop(girlMC, hairFlg + 1);
    if (hairFlg == WIG_ASKEW) {
      showGirl();
      return soundControler("SE_KUSA");
    }
    replace(hairHitAreaMC, wigFall());
    soundControler("SE_BASA");
    changeAnimStat(STEP_HAIR_FALL);
  }

  // Either the wig or the glasses may come last, so this and putGlassesOn both check for the
  // other.
  void loseWig() {
    dismiss({wigFall()});
    if (isMegane) return chocoClear();
    showGirl();
    awardSticker(STICKER_NO_WIG);
    changeAnimStat(STEP_TAIKI);
  }

  void putGlassesOn() {
    park(girlSwipeHitAreaMC);
    isMegane = true;
    changeGirlStat();
    soundControler("SE_MEGANE");
    if (hairFlg == WIG_OFF) return chocoClear();
    showGirl();
    if (hairFlg == WIG_ON) awardSticker(STICKER_GLASSES);
  }

  void takeChocolate() {
    changeGirlStat();
    replace(shNormalMC, shBadMC);
    start({looks.at(lookNo).bad, heroinBadMC});
    beginEnding(BAD_END_FURARE, STICKER_FOOLED, STEP_FURARE_BAD);
  }

  // The timeline of shBadMC is the clock of this ending: its labels move the background, bring on
  // the prank and call the result.
  void followPrank() {
    const std::string& label = hear(shBadMC);
    hear(heroinBadMC);
    if (label == "CAMERA_LEFT") haikeiAnimMC.gotoAndPlay("MOVE_LEFT");
    if (label == "CAMERA_RIGHT") revealPrank();
    if (label == "GOTO_RESULT") gotoResult("BAD1");
  }

  void revealPrank() {
    haikeiAnimMC.gotoAndPlay("MOVE_RIGHT");
    // Stops seeYokyaOff, which would otherwise send the door back to frame 1 when his exit clip
    // ended, over the frame set below.
    isYokyaLeaving = false;
    dismiss({looks.at(lookNo).bad, yokyaTobiraTaikiMC, yokyaTobiraKemuriMC, yokyaTobiraNigeruMC, yokyaTobiraSaruMC});
    for (int no : YOKYA_ANS_ARR) runnerAt(no).hide();  // He cannot be at a window and at the door.
    girlNiyaniyaMC.show();
    tobiraMC.gotoAndStop("YOKYA_OPEN_END");
    start({yokyaTobiraBadMC});
  }

  void chocoClear() {
    replace(shNormalMC, shClearMC);
    start({girlNigeruMC, heroinClearMC, friendClearMC});
    beginEnding(CLEAR_END, STICKER_CLEAR, STEP_CLEAR);
  }
};

const runtime::ClipClass<STAGE_CHOCO> registered("STAGE_CHOCO");

}  // namespace
