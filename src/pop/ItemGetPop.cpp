/*
 * Shows one found item and reports its number through the owner's callback. _open() stores the
 * number, and the callback hands it out.
 */
#include "pop/ItemGetPop.h"

#include <utility>

#include "Main.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/ItemMC.h"

ItemGetPop::ItemGetPop() : BasePop("ItemGetPop"), itemMC(child<ItemMC>("_dialogMC._itemMC")) {
  Tutility::toEnabled(itemMC, false);
  addCloseButton(clip("_dialogMC._closeBtn"), [this](const runtime::PointerEvent&) { closeCommon(); });
}

void ItemGetPop::_open(const std::string& _tag, int _no) {
  main.soundMaster->playSE("SE_ITEM_GET");
  openCommon();
  itemNo = _no;
  itemMC._start(ItemMC::tagOf(_tag, _no));
}

// The number is read when the callback runs, so the callback can be set before the item is known.
// A second run without a new _open() passes 0.
void ItemGetPop::setCallBackFunction(std::function<void(int)> function) {
  callBackFunction = [this, function = std::move(function)] { function(std::exchange(itemNo, 0)); };
}

void ItemGetPop::_remove() {
  itemMC._remove();
  BasePop::_remove();
}
