/*
 * Shows one library picture in a clip and records a press on it. The tag doubles as the filled
 * state: _start sets it, _close clears it, and the press handler checks it through getStat before
 * it raises touchFlg.
 */
#include "mc/ItemMC.h"

#include "Main.h"
#include "lib/BitmapDataMaster.h"
#include "runtime/Bitmap.h"
#include "system/MyClickManager.h"

static const runtime::ClipClass<ItemMC> registered("ItemMC");

ItemMC::ItemMC() : bitmap(add<runtime::Bitmap>()) {
  Main::getInstance()->myClickManager->addEventListenerDown(*this, [this](const runtime::PointerEvent&) {
    if (getStat() > 0) touchFlg = 1;
  });
  // This sets a picture but no itemTag, so a new icon still counts as empty and ignores presses
  // until _start.
  showImage("BMP_ITEM_SAMPLE");
}

std::string ItemMC::tagOf(const std::string& stageTag, int number) {
  return BitmapDataMaster::itemTag + stageTag + "_" + std::to_string(number);
}

void ItemMC::_start(const std::string& tag, int listNo) {
  showImage(tag);
  itemTag = tag;
  itemListNo = listNo;
  show();
}

void ItemMC::_close() {
  hide();
  itemTag.clear();
  itemListNo = 0;
}

void ItemMC::_remove() {
  Main::getInstance()->myClickManager->removeEventListener(*this);
  bitmap->setImage(nullptr);
  removeChildren();
}

void ItemMC::showImage(const std::string& imageName) {
  bitmap->setImage(Main::getInstance()->bitmapDataMaster->getItemBmp(imageName));
  bitmap->centre();
}
