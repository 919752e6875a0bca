#pragma once

#include <string>

#include "runtime/Clip.h"

namespace runtime {
class Bitmap;
}

/// An item's picture, centred on its origin: a slot of the bar, the dragged item, or the one in the item-got popup.
class ItemMC : public runtime::Clip {
 public:
  ItemMC();

  /// Shows the library image named `tag`.
  void _start(const std::string& tag, int listNo = 0);
  /// Empties and hides the icon.
  void _close();
  /// 1 while it holds an item, else 0.
  int getStat() const { return itemTag.empty() ? 0 : 1; }
  /// The stage's number for the item, which is the tag's last character; 0 when empty.
  int itemNo() const { return itemTag.empty() ? 0 : itemTag.back() - '0'; }
  void _remove();

  /// "ITEM_BMP_<stage tag>_<number>".
  static std::string tagOf(const std::string& stageTag, int number);

  std::string itemTag;
  /// For the dragged item, the slot it came from.
  int itemListNo = 0;
  /// 1 after a press on a filled icon; the bar clears it.
  int touchFlg = 0;

 private:
  void showImage(const std::string& imageName);

  std::shared_ptr<runtime::Bitmap> bitmap;
};
