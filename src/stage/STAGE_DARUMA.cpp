/*
 * Plays a stage where a mallet is used on a toy in a close-up to free blocks, and one of the
 * blocks is then given to the hero. The header button and the close area only report tap codes;
 * tapped opens or closes the view, and animStat tells hitCheck whether a dragged item is tested
 * against the toy or the scene. Striking the hero ends the stage badly at each segment, and so do
 * the first two blocks; the third clears it. popHitNo and hitNo carry the struck number from the
 * strike to the step that waits for its clip.
 */
#include "ButtonManager.h"
#include "Main.h"
#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// The hero is a stack of wooden blocks. Any blow on him brings him down; the one to strike hides in the header.
class STAGE_DARUMA : public STAGE_BASE {
 public:
  STAGE_DARUMA() : STAGE_BASE("DARUMA", ITEM_NO_PARTS_3, STEP_TAIKI) {}

 private:
  // The three parts must stay consecutive, as takePart computes them from the block number.
  enum Item { ITEM_NO_KIDUCHI = 1, ITEM_NO_PARTS_1, ITEM_NO_PARTS_2, ITEM_NO_PARTS_3 };
  enum Tap { TAP_OPEN = 1, TAP_CLOSE };
  enum Ending { BAD_END_KUZURE_HEAD = 1, BAD_END_KUZURE_FOOT, BAD_END_KUZURE_BODY, BAD_END_SIZE_S, BAD_END_SIZE_M };
  enum Step {
    STEP_TAIKI = 1,
    STEP_OP,
    STEP_DARUMA_POP_OPEN = 10,
    STEP_DARUMA_POP,
    STEP_DARUMA_POP_ANIM,
    STEP_DARUMA_POP_CLOSE,
    STEP_KUZURE = 100,
    STEP_SIZE_S = 200,
    STEP_SIZE_M = 300,
    STEP_CLEAR = 400
  };
  static constexpr int DARUMA_MAX = 6, POP_DARUMA_MAX = 3;
  /// From the carried mallet's centre to its head.
  static constexpr runtime::Point STRIKE_OFFSET{0, -50};

  /// Where the mallet can land, and what is then played.
  struct Target {
    Clip* zone;
    Clip* struck;
  };

  Clip& shOpMC = idling("_shOpMC");
  Clip& kageOpMC = idling("_kageOpMC");
  Clip& shSmallMC = waiting("_shSmallMC");
  Clip& shMediumMC = waiting("_shMediumMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& clearSwipeHitAreaMC = dropZone("_clearSwipeHitAreaMC");
  // Entry 0 belongs to segment 1; strikeHero treats 1 as the head, 6 as the foot and 2 to 5 as the
  // body.
  const std::vector<Target> segments = targets("_darumaSwipeHitArea", "_shKuzure", DARUMA_MAX);
  Clip& darumaPopMC = hidden(clip("_darumaPopMC"));
  Clip& dialogMC = within("_darumaPopMC._dialogMC");
  Clip& closeBtn = tapArea("_closeBtn", TAP_CLOSE);
  Clip& popDarumaNormalMC = picture("_popDarumaNormalMC");
  const std::vector<Target> popBlocks = targets("_popDarumaSwipeHitArea", "_popDaruma", POP_DARUMA_MAX);
  std::shared_ptr<Clip> addToButton;
  int hitNo = 0, popHitNo = 0;

  // Pairs clips by number: with the names used for segments, 1 gives _darumaSwipeHitArea1MC and
  // _shKuzure1MC.
  std::vector<Target> targets(const std::string& zone, const std::string& struck, int count) {
    std::vector<Target> all;
    for (int no = 1; no <= count; ++no) {
      const std::string ending = std::to_string(no) + "MC";
      all.push_back({&dropZone(zone + ending), &waiting(struck + ending)});
    }
    return all;
  }

  /// The number of the first target under the mallet's head; 0 for none.
  static int struckNo(const ItemMC& mallet, const std::vector<Target>& among) {
    // Only the point at the mallet's head is tested, so a mallet centred at (100, 300) strikes at
    // (100, 250). Where zones overlap, the lowest number wins.
    for (int no = 1; no <= std::ssize(among); ++no) {
      if (among[no - 1].zone->hitTestPoint(mallet.position() + STRIKE_OFFSET)) return no;
    }
    return 0;
  }

  void _start() override {
    darumaPopMC.gotoAndStop("POP_OPEN");
    if (isRetry()) {
      dismiss({kageOpMC});
      skipToEnd(shOpMC);
    } else {
      takeOver(STEP_OP);
    }
    getNoPopItem(ITEM_NO_KIDUCHI);
  }

  void setAddToButtonEvent() override {
    addToButton = std::make_shared<Clip>("DarumaMenuMC");
    addToButton->setPosition(menuBtn->position());
    headerMC->addChild(addToButton);
    showDarumaButton(true);
    // The handler just stores the code in buttonFlg and leaves the opening to tapped.
    main.buttonManager->addEventListenerDownUp(
        *addToButton, [this](const auto&) { buttonFlg = TAP_OPEN; }, ButtonManager::PRESS_SCALE, ButtonManager::NO_KEY,
        lifetime());
  }

  void _remove() override {
    // The button exists only after setAddToButtonEvent has run, so the pointer may still be null.
    if (addToButton) main.buttonManager->removeEventListenerAll(*addToButton);
    STAGE_BASE::_remove();
  }

  // The close-up has its own idle step, and both count, though a strike means something different
  // in each.
  bool isIdle() const override { return animStat == STEP_TAIKI || animStat == STEP_DARUMA_POP; }

  void runStep() override {
    switch (animStat) {
      case STEP_OP:
        if (finished(shOpMC)) endOpening();
        break;
      case STEP_DARUMA_POP_OPEN:
        if (reached(darumaPopMC, "OPEN_END")) changeAnimStat(STEP_DARUMA_POP);
        break;
      case STEP_DARUMA_POP:
        keepTap();
        break;
      case STEP_DARUMA_POP_ANIM:
        if (finished(*popBlocks[popHitNo - 1].struck)) takePart();
        break;
      case STEP_DARUMA_POP_CLOSE:
        if (darumaPopMC.atLastFrame()) leaveZoom();
        break;
      case STEP_KUZURE:
        // The result follows the segment, not the ending number: segment 4 gives BAD4 although its
        // ending is BAD_END_KUZURE_BODY, and the wrong blocks go on with BAD7 and BAD8.
        if (playedOut(*segments[hitNo - 1].struck, 0.5)) gotoResult("BAD" + std::to_string(hitNo));
        break;
      case STEP_SIZE_S:
        if (playedOut(shSmallMC, 2)) gotoResult("BAD7");
        break;
      case STEP_SIZE_M:
        if (playedOut(shMediumMC, 2)) gotoResult("BAD8");
        break;
      case STEP_CLEAR:
        if (playedOut(shClearMC, 0)) gotoResult("CLEAR1");
        break;
    }
  }

  bool playedOut(const Clip& ending, double seconds) {
    hear(ending);
    return outlasted(ending, seconds);
  }

  void tapped(int code) override {
    // A tap during the opening or closing clip is dropped, so neither can cut the other short.
    if (darumaPopMC.isPlaying()) return;
    soundControler("SE_BUTTON");
    code == TAP_OPEN ? openZoom() : closeZoom();
  }

  bool hitCheck(const ItemMC& item) override {
    // In the close-up the scene's own zones are left out, so the mallet cannot fell the hero
    // behind it and the other items do nothing.
    if (animStat != STEP_DARUMA_POP) return STAGE_BASE::hitCheck(item);
    return item.itemNo() == ITEM_NO_KIDUCHI && strikeToy(item);
  }

  bool dropped(const ItemMC& item) override {
    if (item.itemNo() == ITEM_NO_KIDUCHI) return strikeHero(item);
    if (!lands(item, clearSwipeHitAreaMC)) return false;
    if (item.itemNo() == ITEM_NO_PARTS_1) endWith(shSmallMC, BAD_END_SIZE_S, 4, STEP_SIZE_S);
    if (item.itemNo() == ITEM_NO_PARTS_2) endWith(shMediumMC, BAD_END_SIZE_M, 5, STEP_SIZE_M);
    if (item.itemNo() == ITEM_NO_PARTS_3) endWith(shClearMC, CLEAR_END, 6, STEP_CLEAR);
    return true;
  }

  void endOpening() {
    dismiss({kageOpMC});
    checkFooterUp();
    changeAnimStat(STEP_TAIKI);
  }

  void showDarumaButton(bool visible) {
    addToButton->setVisible(visible);
    menuBtn->setVisible(!visible);
  }

  void openZoom() {
    showDarumaButton(false);
    darumaPopMC.show();
    darumaPopMC.gotoAndPlay("POP_OPEN");
    changeAnimStat(STEP_DARUMA_POP_OPEN);
  }

  void closeZoom() {
    darumaPopMC.gotoAndPlay("POP_CLOSE");
    changeAnimStat(STEP_DARUMA_POP_CLOSE);
  }

  void leaveZoom() {
    showDarumaButton(true);
    changeAnimStat(STEP_TAIKI);
  }

  bool strikeToy(const ItemMC& mallet) {
    popHitNo = struckNo(mallet, popBlocks);
    if (popHitNo == 0) return false;
    replace(popDarumaNormalMC, *popBlocks[popHitNo - 1].struck);
    changeAnimStat(STEP_DARUMA_POP_ANIM);
    return true;
  }

  void takePart() {
    // ITEM_NO_PARTS_1 is 2, so block 3 gives 2 + 3 - 1 = 4, which is ITEM_NO_PARTS_3.
    getItem(ITEM_NO_PARTS_1 + popHitNo - 1);
    soundControler("SE_WOOD_HIT_STOP");
    changeAnimStat(STEP_DARUMA_POP);
  }

  bool strikeHero(const ItemMC& mallet) {
    hitNo = struckNo(mallet, segments);
    if (hitNo == 0) return false;
    Clip& shKuzureMC = *segments[hitNo - 1].struck;
    if (hitNo == 1) {
      endWith(shKuzureMC, BAD_END_KUZURE_HEAD, 2, STEP_KUZURE);
    } else if (hitNo == DARUMA_MAX) {
      endWith(shKuzureMC, BAD_END_KUZURE_FOOT, 1, STEP_KUZURE);
    } else {
      endWith(shKuzureMC, BAD_END_KUZURE_BODY, 3, STEP_KUZURE);
    }
    return true;
  }

  void endWith(Clip& hero, int ending, int stickerNo, Step step) {
    // After the opening shOpMC stays as the standing hero, so each ending swaps it for its own
    // clip.
    replace(shOpMC, hero);
    beginEnding(ending, stickerNo, step);
  }
};

const runtime::ClipClass<STAGE_DARUMA> registered("STAGE_DARUMA");

}  // namespace
