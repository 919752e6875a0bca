/*
 * Keeps the collected items in a sliding bar and lets the player drag one onto the stage. The
 * pointer handlers leave the work to loop(), which handles the slide, a roll-off, pick-ups and the
 * drag or drop, in that order. A pick-up closes the item's slot and shows the item in catchItem; a
 * hit uses it up and closes the gap, while a miss or a roll-off puts it back. itemNum keeps
 * counting the carried item, so its slot stays reserved.
 */
#include "game/ItemBar.h"

#include <algorithm>
#include <utility>

#include "Main.h"
#include "lib/Tutility.h"
#include "stage/STAGE_BASE.h"

namespace {

// At 60 frames per second the bar moves 200 / 18, about 11.1 units a frame.
constexpr double FOOTER_TRAVEL = 200, FOOTER_SECONDS = 0.3;
constexpr double CARRIED_SCALE = 0.4;
/// Keeps the carried item clear of the finger.
constexpr runtime::Point CARRIED_OFFSET{0, -50};
constexpr runtime::Point PARKED{2000, 2000};

}  // namespace

ItemBar::ItemBar(Main& main, runtime::Clip& scene, STAGE_BASE& stage, std::string stageTag, int saHeight)
    : stage(stage),
      footerMC(scene.clip("_footerMC")),
      stageTag(std::move(stageTag)),
      footerTopY(footerMC.y() + saHeight),
      footerBottomY(footerTopY + FOOTER_TRAVEL),
      footerMoveSpeed(FOOTER_TRAVEL / (main.fps * FOOTER_SECONDS)),
      catchItem(scene.add<ItemMC>()) {
  footerMC.setY(footerTopY);
  footerMC.hide();
  for (int number = 1; number <= ITEM_MAX; ++number) {
    ITEM_ARR.push_back(&footerMC.child<ItemMC>("_itemMC" + std::to_string(number)));
    ITEM_ARR.back()->_close();
  }
  itemAllEnabled(false);
  catchItem->setName("catchItem");
  catchItem->setScale(CARRIED_SCALE);
  Tutility::toEnabled(*catchItem, false);
  park();
}

bool ItemBar::give(int itemNo) {
  if (itemNum == ITEM_MAX) return false;
  slot(++itemNum)._start(ItemMC::tagOf(stageTag, itemNo));
  startFooterUp();
  return true;
}

void ItemBar::useUp(int itemNo) {
  // The slot of a carried item is a gap that would end the search.
  putBack();
  for (int number = 1; number <= itemNum; ++number) {
    if (slot(number).itemNo() == itemNo) itemExchange(number);
  }
}

void ItemBar::startFooterUp() {
  if (itemNum == 0 || footerStat == Footer::Up || footerStat == Footer::Rising) return;
  // A bar caught while falling turns round where it is; only one that is fully down starts from
  // the bottom.
  if (footerStat == Footer::Down) footerMC.setY(footerBottomY);
  footerMC.show();
  footerStat = Footer::Rising;
}

void ItemBar::startFooterDown() {
  footerStat = Footer::Falling;
  itemAllEnabled(false);
}

void ItemBar::remember(Touch touch, runtime::Point finger) {
  // Only the last touch before a frame survives, as each one overwrites the flag.
  mouseFlg = touch;
  mousePoint = finger + CARRIED_OFFSET;
}

void ItemBar::onRollOff() {
  rolledOff = true;
  // Cancels pick-ups not yet served, or an item would be lifted with no release to come.
  for (ItemMC* item : ITEM_ARR) item->touchFlg = 0;
}

void ItemBar::loop() {
  footerLoop();
  // No release follows a roll-off.
  if (std::exchange(rolledOff, false)) putBack();
  itemLoop();
  buttonLoop();
}

void ItemBar::footerLoop() {
  if (footerStat == Footer::Rising) {
    // max() ends the last step exactly at the top, so the bar cannot overshoot.
    footerMC.setY(std::max(footerMC.y() - footerMoveSpeed, footerTopY));
    if (footerMC.y() > footerTopY) return;
    footerStat = Footer::Up;
    itemAllEnabled(true);
  } else if (footerStat == Footer::Falling) {
    footerMC.setY(std::min(footerMC.y() + footerMoveSpeed, footerBottomY));
    if (footerMC.y() < footerBottomY) return;
    footerStat = Footer::Down;
    footerMC.hide();
  }
}

void ItemBar::itemLoop() {
  for (int number = 1; number <= ITEM_MAX; ++number) {
    ItemMC& picked = slot(number);
    if (std::exchange(picked.touchFlg, 0) == 0 || picked.getStat() == 0) continue;
    // At most one item is carried. If two slots were touched in one frame, the first goes back and
    // the higher number stays in hand.
    putBack();
    catchItem->_start(picked.itemTag, number);
    picked._close();
    stage.tutorialTouch();
    catchItem->setPosition(mousePoint);
  }
}

void ItemBar::buttonLoop() {
  const Touch touch = std::exchange(mouseFlg, Touch::None);
  if (touch == Touch::Press) stage.tutorialTouch();
  if (catchItem->getStat() == 0) return;
  if (touch == Touch::Move) {
    stage.tutorialTouch();
    catchItem->setPosition(mousePoint);
  }
  if (touch == Touch::Release) drop();
}

void ItemBar::drop() {
  if (!stage.hitCheck(*catchItem)) return putBack();
  itemExchange(catchItem->itemListNo);
  park();
  if (itemNum == 0 && stage.getItemNo == 0) startFooterDown();
}

void ItemBar::putBack() {
  if (catchItem->getStat() == 0) return;
  slot(catchItem->itemListNo)._start(catchItem->itemTag);
  park();
}

void ItemBar::park() {
  catchItem->_close();
  catchItem->setPosition(PARKED);
}

void ItemBar::itemExchange(int freedSlot) {
  // Freeing slot 2 of 4 copies 3 into 2 and 4 into 3, then closes 4 and leaves itemNum at 3.
  // Freeing the last slot copies nothing.
  for (int number = freedSlot; number < itemNum; ++number) slot(number)._start(slot(number + 1).itemTag);
  slot(itemNum--)._close();
}

void ItemBar::itemAllEnabled(bool on) {
  for (ItemMC* item : ITEM_ARR) Tutility::toEnabled(*item, on);
}

// A carried item is missing here, because its slot is closed while it is in hand.
std::vector<int> ItemBar::items() const {
  std::vector<int> numbers;
  for (const ItemMC* item : ITEM_ARR) {
    if (item->getStat() > 0) numbers.push_back(item->itemNo());
  }
  return numbers;
}

const ItemMC* ItemBar::slotOf(int itemNo) const {
  for (const ItemMC* item : ITEM_ARR) {
    if (item->getStat() > 0 && item->itemNo() == itemNo) return item;
  }
  return nullptr;
}
