/*
 * Fills an album page with consecutive stickers and reports a tapped one through
 * stickerPopCallFlg. listEnd relies on the count that setFirstStat leaves in `filled`, so it has
 * to come second.
 */
#include "mc/StickerListMC.h"

#include <algorithm>

#include "ButtonManager.h"
#include "Main.h"
#include "mc/StickerMC.h"

StickerMC& StickerListMC::cell(int i) const { return child<StickerMC>("_stickerMC" + std::to_string(i)); }

void StickerListMC::setFirstStat(int listNo, int stickerMax) {
  MyClickManager& clicks = *Main::getInstance()->myClickManager;
  const int before = (listNo - 1) * ONE_LIST_STICKER_MAX;
  // With 42 stickers, page 3 starts after number 32 and fills 10 cells.
  filled = std::min(stickerMax - before, ONE_LIST_STICKER_MAX);
  for (int i = 1; i <= filled; ++i) {
    StickerMC& sticker = cell(i);
    sticker.setNo(before + i);
    sticker.setChildTapsEnabled(false);
    const auto press = [&sticker](const auto&) { sticker.scaleChange(ButtonManager::PRESS_SCALE); };
    const auto release = [this, &sticker](const auto&) {
      stickerPopCallFlg = sticker.getStickerNo();
      sticker.scaleChange(1);
    };
    clicks.addEventListenerDownUp(sticker, press, release);
    clicks.addEventListenerOut(sticker, [&sticker](const auto&) { sticker.scaleChange(1); });
  }
}

void StickerListMC::listEnd() {
  for (int i = filled + 1; i <= ONE_LIST_STICKER_MAX; ++i) cell(i).hide();
  const int inLastRow = filled % ONE_LINE_MAX;
  // With 10 cells filled the last row holds 2, so cells 9 and 10 move right by one column width. A
  // full last row gives a remainder of 0, and the loop below does not run.
  const double shift = (cell(2).x() - cell(1).x()) * (ONE_LINE_MAX - inLastRow) / 2;
  for (int i = filled - inLastRow + 1; i <= filled; ++i) cell(i).setX(cell(i).x() + shift);
}
