/*
 * Draws an album cell from a sticker's number: rarity picks the frame art, and ownership decides
 * between the open frame with the picture and the closed one without.
 */
#include "mc/StickerMC.h"

#include "Main.h"
#include "Tables.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Picture.h"
#include "lib/Pro.h"
#include "mc/StickerShine.h"
#include "runtime/TextField.h"

static const runtime::ClipClass<StickerMC> registered("StickerMC");

// Rarity 0 keeps the shine hidden and stopped until setNo supplies the real one.
StickerMC::StickerMC() : Clip("StickerMC") { showShine(_hikariMC, 0); }

void StickerMC::setNo(int no) {
  Main& main = *Main::getInstance();
  stickerNo = no;
  const int rarity = main._tables->getStickerRarity(no);
  const bool owned = main.pro->getStickerStat(no) >= Tables::STICKER_STEP_KAIHO;
  text("_noTxt").setText(Pro::hoseiStickerNo(no));
  _wakuOpneMC.gotoAndStop(rarity);
  _wakuOpneMC.setVisible(owned);
  _wakuCloseMC.gotoAndStop(rarity);
  _wakuCloseMC.setVisible(!owned);
  _stickerMC.setVisible(owned);
  if (owned) showPicture(_stickerMC, main.bitmapDataMaster->getStickerBmp(no));
  // Rarity alone decides this, so a rare sticker shines before it is owned too.
  showShine(_hikariMC, rarity);
}

void StickerMC::scaleChange(double scale) {
  for (Clip* part : {&_stickerMC, &_wakuOpneMC, &_wakuCloseMC}) part->setScale(scale);
}
