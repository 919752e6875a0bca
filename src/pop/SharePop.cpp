/*
 * Keeps two cards of the same sticker: one for the screen, and one in a hidden clip from which the
 * shared picture is taken. setSticker() sets both and builds the share text, so picture and text
 * belong to the same sticker. A tap on share takes the snapshot at that moment and passes it on
 * with the text.
 */
#include "pop/SharePop.h"

#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "mc/StickerPopWakuMC.h"
#include "pop/ShareText.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"
#include "system/Utils/SysUtil.h"

namespace {

const runtime::ClipClass<SharePop> registered("SharePop");

// Centred across on the clip's origin, as half of 795 is 397.5.
constexpr runtime::Rect SHARED_AREA{-397.5, -282.925, 795, 565};
/// What the card leaves uncovered stays white in the shared picture.
constexpr runtime::Color PAPER = runtime::Color::rgb(0xffffff);

}  // namespace

SharePop::SharePop()
    : BasePop("SharePop"),
      screenCard(child<StickerPopWakuMC>("_dialogMC._stickerMC")),
      sharedCard(_satueiSetMC.child<StickerPopWakuMC>("_stickerMC")) {
  addButton(clip("_dialogMC._shareBtn"), SHARE);
  addCloseButton(CLOSE);
  _satueiSetMC.hide();
}

void SharePop::_open() {
  openCommon();
  screenCard.animEnd();
  sharedCard.animEnd();
}

void SharePop::setSticker(int no) {
  screenCard.setSticker(no);
  sharedCard.setSticker(no);
  shareStr =
      shareText(main, Pro::hoseiStickerNo(no) + " - " + main._tables->getStickerName(no), "http://", main.push_app_id);
  text("_dialogMC._shareTxt").setText(shareStr);
}

void SharePop::_loop() {
  if (stat == 0 || isPlaying()) return;
  const int tap = takeButton();
  if (tap == CLOSE) closeCommon();
  if (tap == SHARE)
    SysUtil::openShare(shareStr, runtime::Runtime::current().snapshot(_satueiSetMC, SHARED_AREA, 1, PAPER));
}
