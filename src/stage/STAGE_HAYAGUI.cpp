/*
 * Lets the player choose one of three foods and alter a sign, then plays the contest that results.
 * Button listeners leave a tap code in buttonFlg and tapped() acts on it: serve() puts the chosen
 * food on show, and confirm() fixes the ending and starts the countdown. After that startEating()
 * starts the clips and runStep() waits for them to end. The contest is won only with sushi and a
 * finished sign, and wins() is asked at each stage because the sign may be completed after the
 * food was chosen.
 */
#include <array>

#include "ButtonManager.h"
#include "Main.h"
#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// The eating contest. The hero eats little but fast, so the sign has to be made to say "speed" instead of "big".
class STAGE_HAYAGUI : public STAGE_BASE {
 public:
  STAGE_HAYAGUI() : STAGE_BASE("HAYAGUI", ITEM_NO_MOJI_DOWN) {}

 private:
  enum Item { ITEM_NO_MOJI_UP = 1, ITEM_NO_MOJI_DOWN };
  enum Tap { TAP_MOJI_UP = 1, TAP_BADGE, TAP_POSTER, TAP_MENU = 10, TAP_CLOSE, TAP_FOOD = 100, TAP_CONFIRM = 200 };
  // Starts at 1 so that 0 in foodSelectNo can mean that nothing has been chosen. The order must
  // match the foods array.
  enum Select { SELECT_SUSHI = 1, SELECT_KAKIGORI, SELECT_RAMEN };
  enum Ending { BAD_END_SUSHI = 1, BAD_END_KAKIGORI, BAD_END_RAMEN };
  enum Step {
    STEP_TAIKI = 1,
    STEP_KEKKA_DELAY = 100,
    STEP_SUSHI_BAD = 200,
    STEP_KAKIGORI_BAD = 300,
    STEP_RAMEN_BAD = 400,
    STEP_CLEAR = 500
  };
  static constexpr double START_SIGNAL_SECONDS = 0.4;

  /// A food's buttons, and the clips of the bad ending it leads to.
  struct Food {
    // The right-hand rival has two clips for each food, and playerFlg decides which one is played.
    Clip &btn, &selectBtn, &hitAreaMC, &dishMC, &shMC, &leftMC, &right1MC, &right2MC;
    Ending ending;
    Step step;
  };

  // harigamiFlg turns 1 when the poster is peeled, mojiCnt counts the letters put on the sign, and
  // playerFlg turns 2 when the badge is taken.
  int harigamiFlg = 0, mojiCnt = 0, playerFlg = 1, foodSelectNo = 0;
  bool clearJunbiFlg = false;

  Clip& shNormalMC = picture("_shNormalMC");
  Clip& shSushiEatClearMC = waiting("_shSushiEatClearMC");
  Clip& mobClearMC = waiting("_mobClearMC");
  Clip& playerNormalLeftMC = picture("_playerNormalLeftMC");
  Clip& playerNormalRightMC = picture("_playerNormalRightMC");
  Clip& playerSushiClearLeftMC = waiting("_playerSushiClearLeftMC");
  Clip& playerSushiClearRightMC = waiting("_playerSushiClearRightMC");
  Clip& sushiClearMC = waiting("_sushiClearMC");
  Clip& timerOoguiMC = standing("_timerOoguiMC");
  Clip& timerHayaguiMC = waiting("_timerHayaguiMC");
  Clip& harigamiMC = standing("_harigamiMC");
  Clip& kanbanMC = picture("_kanbanMC");
  Clip& menuMojiUpMC = picture("_menuMojiUpMC");
  Clip& menuTrayMC = picture("_menuTrayMC");
  Clip& menuPopMC = zoom("_menuPopMC");
  Clip& menuPopHaikeiMC = picture("_menuPopMC._dialogMC._menuPopHaikeiMC");
  Clip& menuMojiUpHitAreaMC = tapArea("_menuPopMC._dialogMC._menuMojiUpHitAreaMC", TAP_MOJI_UP);
  Clip& harigamiHitAreaMC = tapArea("_harigamiHitAreaMC", TAP_POSTER);
  Clip& numPlateHitAreaMC = tapArea("_numPlateHitAreaMC", TAP_BADGE);
  std::array<Food, 3> foods{
      food("_sushi", "_sushiBadMC", "_shSushiEatBadMC", "_playerSushiBad", BAD_END_SUSHI, STEP_SUSHI_BAD),
      food("_kakigori", "_kakigoriMC", "_shKakigoriEatMC", "_playerKakigori", BAD_END_KAKIGORI, STEP_KAKIGORI_BAD),
      food("_ramen", "_ramenMC", "_shRamenEatMC", "_playerRamen", BAD_END_RAMEN, STEP_RAMEN_BAD)};

  Food food(const std::string& name, const char* dish, const char* hero, const std::string& rival, Ending ending,
            Step step) {
    return {clip(name + "Btn"),
            waiting(name + "SelectBtn"),
            hidden(clip(name + "HitAreaMC")),
            waiting(dish),
            waiting(hero),
            waiting(rival + "LeftMC"),
            waiting(rival + "Right1MC"),
            waiting(rival + "Right2MC"),
            ending,
            step};
  }

  // Valid only after a food has been chosen: with foodSelectNo at 0 the index wraps round and at()
  // throws.
  Food& chosen() { return foods.at(foodSelectNo - 1); }
  bool wins() const { return foodSelectNo == SELECT_SUSHI && clearJunbiFlg; }

  void _start() override {
    tapArea("_menuHitAreaMC", TAP_MENU);
    tapArea("_menuPopMC._closeHitAreaMC", TAP_CLOSE);
    for (const Select select : {SELECT_SUSHI, SELECT_KAKIGORI, SELECT_RAMEN}) listenTo(select);
  }

  void listenTo(Select select) {
    // The listeners below keep this reference. That holds because foods is a fixed array inside
    // the stage, so its entries never move.
    Food& each = foods.at(select - 1);
    const auto choose = [this, select](const auto&) {
      // The other buttons outlast the confirmation by a frame, and must not change the dish then.
      if (!isIdle()) return;
      foodSelectNo = select;
      buttonFlg = TAP_FOOD;
    };
    main.buttonManager->addEventListenerDownUp(each.btn, choose, ButtonManager::PRESS_SCALE, ButtonManager::NO_KEY,
                                               lifetime());
    // The hit area takes the press on behalf of the select button, which is scaled to show it;
    // only the release confirms the food.
    main.myClickManager->addEventListenerDownUp(
        each.hitAreaMC, [&each](const auto&) { each.selectBtn.setScale(ButtonManager::PRESS_SCALE); },
        [this](const auto&) { buttonFlg = TAP_CONFIRM; }, lifetime());
    // Sliding off the area puts the button back to full size without confirming.
    main.myClickManager->addEventListenerOut(
        each.hitAreaMC, [&each](const auto&) { each.selectBtn.setScale(1); }, lifetime());
  }

  void runStep() override {
    switch (animStat) {
      case STEP_KEKKA_DELAY:
        countDown();
        break;
      case STEP_SUSHI_BAD:
      case STEP_KAKIGORI_BAD:
      case STEP_RAMEN_BAD:
        // A speed contest serves no second helping.
        if (clearJunbiFlg && chosen().dishMC.currentLabel() == "CHECK") chosen().dishMC.hide();
        if (finished(chosen().shMC)) gotoEndingResult();
        break;
      case STEP_CLEAR:
        hear(mobClearMC);
        if (shSushiEatClearMC.currentLabel() == "STOP_TIME") stopTime();
        if (reached(shSushiEatClearMC, "RESULT_START")) gotoResult("CLEAR1");
        break;
    }
  }

  void tapped(int code) override {
    switch (code) {
      case TAP_MENU:
        return zoomIn(menuPopMC);
      case TAP_CLOSE:
        return zoomOut(menuPopMC);
      case TAP_MOJI_UP:
        // A tap that comes while the menu is still opening or closing is ignored.
        if (menuPopMC.isPlaying()) return;
        mcStop(menuPopHaikeiMC, 2);
        return pickUp(ITEM_NO_MOJI_UP, {menuMojiUpHitAreaMC, menuMojiUpMC});
      case TAP_BADGE:
        mcStop(playerNormalRightMC, 2);
        // Remembers that this rival has lost his badge, so that startEating() plays the clip that
        // matches.
        playerFlg = 2;
        return pickUp(ITEM_NO_MOJI_DOWN, {numPlateHitAreaMC});
      case TAP_POSTER:
        return peelPoster();
      case TAP_FOOD:
        return serve();
      case TAP_CONFIRM:
        return confirm();
    }
  }

  bool dropped(const ItemMC& item) override {
    // Letters hold only once the poster is off and the menu is out of the way. peelPoster() hides
    // this area, yet it still marks where a letter has to land.
    if (harigamiFlg == 0 || menuPopMC.visible() || !lands(item, harigamiHitAreaMC)) return false;
    // The first letter shows its own frame and stops here. The second brings the count to 2 and
    // shows the merged sign, whichever letter came first, and from then on wins() can be true.
    if (++mojiCnt == 1) {
      kanbanMC.gotoAndStop(item.itemNo() == ITEM_NO_MOJI_UP ? "MOJI_UP" : "MOJI_DOWN");
      soundControler("SE_PAKA");
      return true;
    }
    kanbanMC.gotoAndStop("MOJI_MERGE");
    timerOoguiMC.hide();
    timerHayaguiMC.show();
    clearJunbiFlg = true;
    soundControler("SE_DENSHI_TAP");
    return true;
  }

  void peelPoster() {
    if (harigamiFlg == 1) return;
    harigamiFlg = 1;
    harigamiHitAreaMC.hide();
    start({harigamiMC});
    soundControler("SE_MEKURI");
  }

  void serve() {
    for (Food& each : foods) {
      // Every food is reset before the chosen one is set up, so changing one's mind leaves nothing
      // of the earlier choice behind.
      rewind({each.hitAreaMC, each.selectBtn, each.dishMC});
      each.btn.show();
    }
    // The winning dish belongs to no Food entry, so the loop doesn't reach it.
    sushiClearMC.hide();
    chosen().btn.hide();
    (wins() ? sushiClearMC : chosen().dishMC).show();
    chosen().hitAreaMC.show();
    chosen().selectBtn.setScale(1);
    start({chosen().selectBtn});
  }

  void confirm() {
    // With all the areas hidden, the choice can't be confirmed a second time.
    for (Food& each : foods) each.hitAreaMC.hide();
    chosen().selectBtn.setScale(1);
    chosen().selectBtn.stopAll();
    soundControler("SE_BUTTON");
    // For the bad endings the sticker has the same number as the ending, 1 to 3, so one value
    // serves for both; the win takes sticker 4.
    if (!wins()) return beginEnding(chosen().ending, chosen().ending, STEP_KEKKA_DELAY);
    // Matters when sushi was served before the sign was finished: serve() put out the ordinary
    // dish then, and it has to be exchanged now that wins() is true.
    chosen().dishMC.hide();
    sushiClearMC.show();
    beginEnding(CLEAR_END, 4, STEP_KEKKA_DELAY);
  }

  void countDown() {
    if (waited(1)) return startEating();
    // The product is cut to a whole count, so at 24 frames a second 9.6 becomes 9 and the signal
    // sounds on that count alone.
    if (delayCnt == static_cast<int>(fps() * START_SIGNAL_SECONDS)) soundControler("SE_EAT_START");
    // What follows is for the start of the delay only: the buttons and the tray are cleared away
    // once, not on every frame.
    if (delayCnt > 1) return;
    for (Food& each : foods) dismiss({each.btn, each.selectBtn});
    dismiss({menuTrayMC});
  }

  void startEating() {
    dismiss({shNormalMC, playerNormalLeftMC, playerNormalRightMC});
    // The timer follows the sign and not the food, so ramen under a finished sign runs on the
    // speed timer and still loses.
    start({clearJunbiFlg ? timerHayaguiMC : timerOoguiMC});
    if (wins()) {
      start({shSushiEatClearMC, playerSushiClearRightMC, playerSushiClearLeftMC, mobClearMC, sushiClearMC});
      return changeAnimStat(STEP_CLEAR);
    }
    const Food& meal = chosen();
    start({meal.shMC, playerFlg == 1 ? meal.right1MC : meal.right2MC, meal.leftMC, meal.dishMC});
    changeAnimStat(meal.step);
  }

  void stopTime() {
    // Freezes the timer while the hero's clip plays on to its result label.
    timerHayaguiMC.stopAll();
    soundControler("SE_DENSHI_TAP");
  }
};

const runtime::ClipClass<STAGE_HAYAGUI> registered("STAGE_HAYAGUI");

}  // namespace
