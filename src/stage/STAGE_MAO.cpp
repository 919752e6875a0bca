/*
 * Lets the player collect a treasure, a horn and a sheet, and picks the ending by what the hero is
 * given and in what state he is. Three flags describe the hero; changeShStat turns them into the
 * clips that fit, and the other methods show or start whichever clips it chose. The sheet has to
 * be won through two interludes, first TAP_SHY and then TAP_CAPE, and dropped on the hero before
 * the horn. The three bad endings differ in their lead-in but meet in attack, which leads to one
 * shared wait. Flags must therefore be set before changeShStat runs.
 */
#include <array>

#include "lib/SoundMaster.h"
#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// The hero is a harmless demon king, and three children have come to slay him. The right tune wins them over.
class STAGE_MAO : public STAGE_BASE {
 public:
  STAGE_MAO() : STAGE_BASE("MAO", ITEM_NO_TAKARA) {}

 private:
  enum Item { ITEM_NO_HORN = 1, ITEM_NO_GAKUFU, ITEM_NO_TAKARA };
  enum Tap { TAP_TREASURE = 1, TAP_HORN, TAP_SHEET, TAP_SHY = 10, TAP_CAPE, TAP_VISITORS };
  // These numbers are also passed to beginEnding as sticker numbers, so the clear takes the next
  // one, 4.
  enum Ending { BAD_END_BOYS = 1, BAD_END_TAKARA, BAD_END_CHARUMERA };
  enum Step {
    STEP_TAIKI = 1,
    STEP_OP,
    STEP_SHY_RUN = 4,
    STEP_SHY_MEKURI,
    STEP_BOYS_BAD = 100,
    STEP_TAKARA_BAD = 200,
    STEP_CHARUMERA_BAD = 300,
    STEP_CLEAR_DELAY = 400,
    STEP_CLEAR
  };
  static constexpr int CLEAR_STICKER = 4;
  static constexpr double ATTACK_SECONDS = 2, TUNE_ECHO_SECONDS = 0.5;

  /// One act of the three visitors. The first one's clip carries the cues.
  using Visitors = std::array<Clip*, 3>;

  Clip& shOpMC = idling("_shOpMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& shyRunAwayMC = standing("_shyRunAwayMC");
  Clip& takaraAtackedMC = hidden(picture("_takaraAtackedMC"));
  Clip& gakufuMC = hidden(picture("_gakufuMC"));
  Clip& mahojinMC = waiting("_mahojinMC");
  Clip& takaraMC = tapArea("_takaraMC", TAP_TREASURE);
  Clip& hornHitAreaMC = tapArea("_hornHitAreaMC", TAP_HORN);
  Clip& gakufuHitAreaMC = hidden(tapArea("_gakufuHitAreaMC", TAP_SHEET));
  Clip& shyHitAreaMC = tapArea("_shyHitAreaMC", TAP_SHY);
  Clip& mekuriHitAreaMC = tapArea("_mekuriHitAreaMC", TAP_CAPE);
  Clip& boysHitAreaMC = tapArea("_boysHitAreaMC", TAP_VISITORS);
  Clip& shSwipeHitAreaMC = dropZone("_shSwipeHitAreaMC");
  const Visitors visitorsOp = visitors("Op"), visitorsTakara = visitors("TakaraBad"), visitorsAtack = visitors("Atack"),
                 visitorsClear = visitors("Clear");

  // isShyIn and isGakufuSet do not hold together: the sheet comes out just as isShyIn is cleared,
  // and by then the area that could set it again is hidden.
  bool isOneHorn = false, isShyIn = false, isGakufuSet = false;
  // The variants of the hero's clips that fit those three.
  Clip *shTaikiMC{}, *shTakaraMC{}, *shAtackedMC{}, *shCharumeraMC{}, *shMekuriMC{};

  // Builds names such as _visitor1OpMC from "Op" and keeps the addresses of the three clips. The
  // order counts, because runStep takes its timing from the first.
  Visitors visitors(const std::string& act) {
    const auto one = [&](const std::string& name) { return &waiting(name + act + "MC"); };
    return {one("_visitor1"), one("_visitor2"), one("_visitor3")};
  }

  void _start() override {
    for (const std::string look : {"Base", "OneHorn", "Shy", "ShyOneHorn", "Gakufu", "GakufuOneHorn"})
      hidden(picture("_shTaiki" + look + "MC"));
    for (const std::string act : {"_shTakara", "_shAtacked"}) {
      for (const char* look : {"BaseMC", "OneHornMC", "ShyMC", "ShyOneHornMC"}) waiting(act + look);
    }
    for (const char* name : {"_shMekuriBaseMC", "_shMekuriOneHornMC", "_shCharumeraBaseMC", "_shCharumeraShyMC"})
      waiting(name);
    idling("_hashiraMC");
    // Chooses the hero's clips without showing any, so the opening clip stays alone on view. It
    // comes after the variants have been set up above.
    changeShStat();
    for (Clip* visitor : visitorsOp) start({*visitor});
    // A retry puts the visitors at the end of their entrance and swaps in the idle hero at once.
    // It returns before leaveIdle, so STEP_OP is skipped.
    if (isRetry()) {
      for (Clip* visitor : visitorsOp) skipToEnd(*visitor);
      return replace(shOpMC, *shTaikiMC);
    }
    soundControler("SE_AZE_WALK");
    leaveIdle(STEP_OP);
  }

  void runStep() override {
    switch (animStat) {
      case STEP_OP:
        hear(*visitorsOp[0]);
        if (shOpMC.atLastFrame()) endOpening();
        break;
      case STEP_SHY_RUN:
        if (finished(shyRunAwayMC)) hideUnderCape();
        break;
      case STEP_SHY_MEKURI:
        if (finished(*shMekuriMC)) leaveSheet();
        break;
      case STEP_TAKARA_BAD:
        if (!finished(*visitorsTakara[0])) break;
        takaraAtackedMC.show();
        attack(*shTakaraMC, visitorsTakara);
        break;
      case STEP_CHARUMERA_BAD:
        if (outlasted(*shCharumeraMC, TUNE_ECHO_SECONDS)) attack(*shCharumeraMC, visitorsOp);
        break;
      // Each bad ending arrives here through attack, two seconds before the result. As the step is
      // shared, no tag is given, unlike the clear's "CLEAR1".
      case STEP_BOYS_BAD:
        if (waited(ATTACK_SECONDS)) gotoEndingResult();
        break;
      // Lasts a single pass, since playSerenade itself moves on to STEP_CLEAR.
      case STEP_CLEAR_DELAY:
        playSerenade();
        break;
      case STEP_CLEAR:
        hear({mahojinMC, *visitorsClear[0]});
        if (finished(shClearMC)) gotoResult("CLEAR1");
        break;
    }
  }

  void tapped(int code) override {
    switch (code) {
      case TAP_TREASURE:
        return pickUp(ITEM_NO_TAKARA, {takaraMC});
      case TAP_HORN:
        // Set before showIdleHero, which reads it to find the hero without that horn.
        isOneHorn = true;
        showIdleHero();
        return pickUp(ITEM_NO_HORN, {hornHitAreaMC});
      case TAP_SHEET:
        return pickUp(ITEM_NO_GAKUFU, {gakufuHitAreaMC, gakufuMC});
      case TAP_SHY:
        return beginInterlude(shyHitAreaMC, shyRunAwayMC, STEP_SHY_RUN);
      case TAP_CAPE:
        return flipCape();
      case TAP_VISITORS:
        beginEnding(BAD_END_BOYS, BAD_END_BOYS, STEP_BOYS_BAD);
        return attack(*shTaikiMC, visitorsOp);
    }
  }

  bool dropped(const ItemMC& item) override {
    if (!lands(item, shSwipeHitAreaMC)) return false;
    // The sheet returns before park, so the zone stays open for the horn that has to follow. The
    // other two items close it, because each starts an ending.
    if (item.itemNo() == ITEM_NO_GAKUFU) {
      isGakufuSet = true;
      showIdleHero();
      soundControler("SE_SH_KAIHO");
      return true;
    }
    park(shSwipeHitAreaMC);
    shTaikiMC->hide();
    if (item.itemNo() == ITEM_NO_TAKARA) {
      offerTreasure();
    } else {
      isGakufuSet ? raiseHorn() : playByEar();
    }
    return true;
  }

  // The visitors can be tapped on tile 1 alone, and no longer once an ending has set badEndNo.
  void moveTileEnd() override { boysHitAreaMC.setVisible(tileNowNo == 1 && badEndNo == 0); }

  // Joins the flags into clip names. With horn and shy both set the idle clip is
  // _shTaikiShyOneHornMC; with the sheet set it is _shTaikiGakufuOneHornMC, and with nothing set
  // "Base" fills the gap. The horn-playing clips have no OneHorn form, since the horn must be
  // taken before it can be played, and the cape clips have no Shy form, since the cape is flipped
  // just while isShyIn holds.
  void changeShStat() {
    const std::string horn = isOneHorn ? "OneHorn" : "", shy = isShyIn ? "Shy" : "";
    const auto choose = [this](Clip*& current, const std::string& act, const std::string& look) {
      // Hides the outgoing variant, even if the same clip is chosen again. This is also what takes
      // the finished cape clip off the screen, and why showIdleHero has to show the idle clip
      // afterwards.
      if (current) current->hide();
      current = &clip(act + (look.empty() ? "Base" : look) + "MC");
    };
    choose(shTaikiMC, "_shTaiki", (isGakufuSet ? "Gakufu" : shy) + horn);
    choose(shTakaraMC, "_shTakara", shy + horn);
    choose(shAtackedMC, "_shAtacked", shy + horn);
    choose(shCharumeraMC, "_shCharumera", shy);
    choose(shMekuriMC, "_shMekuri", horn);
  }

  void showIdleHero() {
    changeShStat();
    shTaikiMC->show();
  }

  static void replaceVisitors(const Visitors& gone, const Visitors& next) {
    for (size_t i = 0; i < gone.size(); ++i) replace(*gone[i], *next[i]);
  }

  void endOpening() {
    replace(shOpMC, *shTaikiMC);
    backToIdle();
  }

  // Hiding the area makes each interlude a one-time event. takeOver here is matched by handBack in
  // endInterlude.
  void beginInterlude(Clip& area, Clip& action, Step step) {
    area.hide();
    start({action});
    takeOver(step);
  }

  void endInterlude(bool shyIn) {
    isShyIn = shyIn;
    showIdleHero();
    handBack();
  }

  void hideUnderCape() {
    dismiss({shyRunAwayMC});
    soundControler("SE_AZE_RUN_STOP");
    endInterlude(true);
  }

  void flipCape() {
    // Returns before the area is hidden, so an early tap costs nothing and the cape can be flipped
    // later.
    if (!isShyIn) return;
    shTaikiMC->hide();
    soundControler("SE_BASA");
    beginInterlude(mekuriHitAreaMC, *shMekuriMC, STEP_SHY_MEKURI);
  }

  void leaveSheet() {
    start({gakufuHitAreaMC, gakufuMC});
    endInterlude(false);
  }

  // The arguments name whoever is on view at that moment: the offered treasure's clips, the horn
  // player with the opening visitors, or the idle hero. All are swapped for the attack, and the
  // shared wait begins.
  void attack(Clip& heroBefore, const Visitors& visitorsBefore) {
    replace(heroBefore, *shAtackedMC);
    replaceVisitors(visitorsBefore, visitorsAtack);
    soundControler("SE_ATTACK_LOOP");
    beginWait(STEP_BOYS_BAD);
  }

  void offerTreasure() {
    start({*shTakaraMC});
    replaceVisitors(visitorsOp, visitorsTakara);
    soundControler("SE_PAKA");
    beginEnding(BAD_END_TAKARA, BAD_END_TAKARA, STEP_TAKARA_BAD);
  }

  void playByEar() {
    start({*shCharumeraMC});
    soundControler("SE_CHARUMERA");
    beginEnding(BAD_END_CHARUMERA, BAD_END_CHARUMERA, STEP_CHARUMERA_BAD);
  }

  // The clips are shown here but not played; playSerenade starts them together on the next step.
  // That is why replaceVisitors is not used.
  void raiseHorn() {
    shClearMC.show();
    for (Clip* visitor : visitorsOp) visitor->hide();
    for (Clip* visitor : visitorsClear) visitor->show();
    soundControler("SE_PAKA");
    sound().stopFadeBGM();
    beginEnding(CLEAR_END, CLEAR_STICKER, STEP_CLEAR_DELAY);
  }

  void playSerenade() {
    changeMusic("BGM_ROMAN");
    // The circle shows itself when its moment comes.
    for (Clip* each : {&shClearMC, &mahojinMC}) each->playAll();
    for (Clip* visitor : visitorsClear) visitor->playAll();
    changeAnimStat(STEP_CLEAR);
  }
};

const runtime::ClipClass<STAGE_MAO> registered("STAGE_MAO");

}  // namespace
