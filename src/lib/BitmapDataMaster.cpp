/*
 * Turns stage, bonus and sticker numbers into library names and fetches the images by them. The
 * getters end in getOtherBmpTag, which builds an image on first request and keeps it in the cache.
 * Row numbers become names through the tags in Tables, so an image's name must match its row's
 * tag.
 */
#include "lib/BitmapDataMaster.h"

#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "runtime/Runtime.h"

using runtime::ImagePtr;
using std::to_string;

ImagePtr BitmapDataMaster::getStageBmp(int _stageNo) {
  Tables& tables = *main._tables;
  if (_stageNo > tables.MAXIMUM_STAGE_NUM()) return getOtherBmpTag("UNIMPLEMENTED_BMP");
  // The second picture needs both a stage status of at least STEP_CLEAR_TAIKI and a positive entry
  // in the table. With the tag "RUN" the name is then "STAGE_BMP_RUN_2", otherwise
  // "STAGE_BMP_RUN".
  const bool second =
      main.pro->checkStageStat(_stageNo) >= Tables::STEP_CLEAR_TAIKI && tables.getIsClearBmp(_stageNo) > 0;
  return getOtherBmpTag(stagePhotoTag + tables.getStageTag(_stageNo) + (second ? "_2" : ""));
}

ImagePtr BitmapDataMaster::getStageGreyBmp(int _stageNo, bool second) {
  return getOtherBmpTag("STAGE_GREY_BMP_" + main._tables->getStageTag(_stageNo) + (second ? "_2" : ""));
}

ImagePtr BitmapDataMaster::getTitleBmp(int _stageNo) {
  return getOtherBmpTag("TITLE_BMP_" + main._tables->getStageTag(_stageNo));
}

ImagePtr BitmapDataMaster::getBnsSelectedBmp(int _bonusNo) {
  return getOtherBmpTag("SELECTED_BMP_" + to_string(_bonusNo));
}

ImagePtr BitmapDataMaster::getBnsUnselectedBmp(int _bonusNo) {
  return getOtherBmpTag("UNSELECTED_BMP_" + to_string(_bonusNo));
}

ImagePtr BitmapDataMaster::getStickerBmp(int stickerNo) { return getOtherBmpTag(main.pro->getStickerTag(stickerNo)); }

ImagePtr BitmapDataMaster::getItemBmp(const std::string& _tag) {
  if (auto image = getOtherBmpTag(_tag)) return image;
  throw runtime::ArtError("no item image " + _tag);
}

ImagePtr BitmapDataMaster::getCutInStageNameBmp(const std::string& _stageTag) {
  return getOtherBmpTag("CUTIN_STAGE_NAME_" + _stageTag);
}

ImagePtr BitmapDataMaster::getCutInStageNoBmp(int episodeNo) {
  return getOtherBmpTag("CUTIN_STAGE_NO_" + to_string(episodeNo));
}

ImagePtr BitmapDataMaster::getCutInBonusStageNoBmp(int bonusNo) {
  return getOtherBmpTag("CUTIN_STAGE_BONUS_NO_" + to_string(bonusNo));
}

ImagePtr BitmapDataMaster::getOtherBmpTag(const std::string& _tag) {
  // A new name gets a null entry, which the reference then fills in place. If the library has no
  // such image the entry stays null, and the next request asks the library again.
  ImagePtr& image = cache[_tag];
  if (!image) image = runtime::Runtime::current().library().createImage(_tag);
  return image;
}
