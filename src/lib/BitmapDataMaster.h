#pragma once

#include <map>
#include <string>

#include "runtime/Image.h"

class Main;

/// The library's images by name, each built once and then shared. A name that the library lacks gives null.
class BitmapDataMaster {
 public:
  static inline const std::string stagePhotoTag = "STAGE_BMP_";
  static inline const std::string itemTag = "ITEM_BMP_";
  static inline const std::string stickerTag = "STICKER_BMP_";

  explicit BitmapDataMaster(Main& main) : main(main) {}

  /// A row's thumbnail, in its cleared form once it has one.
  runtime::ImagePtr getStageBmp(int _stageNo);
  runtime::ImagePtr getStageGreyBmp(int _stageNo, bool second = false);
  runtime::ImagePtr getTitleBmp(int _stageNo);
  /// `_bonusNo` is the row / 6.
  runtime::ImagePtr getBnsSelectedBmp(int _bonusNo);
  runtime::ImagePtr getBnsUnselectedBmp(int _bonusNo);
  /// By number in the whole sequence of stickers.
  runtime::ImagePtr getStickerBmp(int stickerNo);
  /// By full name. Every item must have its icon: a missing one throws ArtError.
  runtime::ImagePtr getItemBmp(const std::string& _tag);
  runtime::ImagePtr getCutInStageNameBmp(const std::string& _stageTag);
  /// These two take the number that is shown, not the row.
  runtime::ImagePtr getCutInStageNoBmp(int episodeNo);
  runtime::ImagePtr getCutInBonusStageNoBmp(int bonusNo);
  /// By full name.
  runtime::ImagePtr getOtherBmpTag(const std::string& _tag);

 private:
  Main& main;
  std::map<std::string, runtime::ImagePtr> cache;
};
