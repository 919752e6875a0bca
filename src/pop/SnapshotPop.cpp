/*
 * Shows a picture handed in by a subclass and shares it with a text about the selected stage.
 * openWith() sets both, and _loop() passes the same two on, so the player shares what is on
 * screen.
 */
#include "pop/SnapshotPop.h"

#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "pop/ShareText.h"
#include "runtime/TextField.h"
#include "system/Utils/SysUtil.h"

namespace {

enum Code { CLOSE = 1, SHARE };

}  // namespace

SnapshotPop::SnapshotPop(std::string_view symbol, std::string linkScheme)
    : BasePop(symbol), linkScheme(std::move(linkScheme)), photo(clip("_dialogMC._photoMC").add<runtime::Bitmap>()) {
  addCloseButton(CLOSE);
  addButton(clip("_dialogMC._shareBtn"), SHARE);
}

void SnapshotPop::openWith(runtime::ImagePtr snapshot) {
  openCommon();
  photo->setImage(std::move(snapshot));
  // Has to follow setImage(), since the new picture may differ in size from the last.
  photo->centre();
  shareStr = shareText(main, headline(), linkScheme, std::string("kv-") + main.appPrefix);
  text("_dialogMC.shareTxt").setText(shareStr);
}

// A display number of 5 gives "第5話 - " and the stage's name; a bonus stage has a fixed label in
// place of the number.
std::string SnapshotPop::headline() const {
  Tables& tables = *main._tables;
  const int row = main.pro->getStageSelectNo();
  const std::string episode =
      tables.getStageIsBonus(row) > 0 ? "ボーナス★ステージ" : "第" + std::to_string(Tables::getDispStageNo(row)) + "話";
  return episode + " - " + tables.getStageName(row);
}

bool SnapshotPop::_loop() {
  if (stat == 0) return false;
  const int code = takeButton();
  if (code == CLOSE) closeCommon();
  if (code == SHARE) SysUtil::openShare(shareStr, photo->image());
  return true;
}

void SnapshotPop::_remove() {
  // Lets go of the picture, which the popup would otherwise hold for as long as it exists.
  photo->setImage(nullptr);
  BasePop::_remove();
}
