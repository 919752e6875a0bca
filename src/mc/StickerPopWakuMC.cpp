/*
 * Fills a large card with a sticker's name, number, picture and rarity art, then shows it. A new
 * card passes through animEnd, so it starts hidden with its shine stopped.
 */
#include "mc/StickerPopWakuMC.h"

#include "Main.h"
#include "Tables.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Picture.h"
#include "lib/Pro.h"
#include "mc/StickerShine.h"
#include "runtime/TextField.h"

static const runtime::ClipClass<StickerPopWakuMC> registered("StickerPopWakuMC");

StickerPopWakuMC::StickerPopWakuMC() : Clip("StickerPopWakuMC") { animEnd(); }

void StickerPopWakuMC::setSticker(int no) {
  Main& main = *Main::getInstance();
  stickerNo = no;
  const int rarity = main._tables->getStickerRarity(no);
  text("_nameTxt").setText(main._tables->getStickerName(no));
  text("_noTxt").setText(Pro::hoseiStickerNo(no));
  clip("_sitaziMC").gotoAndStop(rarity);
  showShine(_hikariMC, rarity);
  showPicture(clip("_stickerMC"), main.bitmapDataMaster->getStickerBmp(no));
  show();
}

void StickerPopWakuMC::animEnd() {
  // stickerNo is kept, so getStickerNo still returns the last sticker after the card closes.
  hide();
  showShine(_hikariMC, 0);
}
