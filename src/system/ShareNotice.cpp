/*
 * Fills a clip with the outcome of a share and waits for its button. The label, the folder text
 * and the optional picture are set once in the constructor; the button then unhooks the listeners,
 * removes the clip and reports back through the callback.
 */
#include "system/ShareNotice.h"

#include <algorithm>

#include "ButtonManager.h"
#include "Main.h"
#include "runtime/Bitmap.h"
#include "runtime/TextField.h"

ShareNotice::ShareNotice(const std::optional<std::string>& folder, const runtime::ImagePtr& picture,
                         std::function<void()> closed)
    : Clip("ShareNotice") {
  constexpr double PICTURE_WIDTH = 420, PICTURE_HEIGHT = 300;
  setName("shareNotice");
  gotoAndStop(folder ? "SAVED" : "FAILED");
  text("_folderText").setText(folder.value_or(""));
  if (picture) {
    const auto bitmap = clip("_pictureMC").add<runtime::Bitmap>(picture);
    // The smaller ratio fits the picture into the box with its proportions kept: 840 by 300 gives
    // min(0.5, 1), so it is shown at 420 by 150. Smaller pictures are enlarged.
    bitmap->setScale(std::min(PICTURE_WIDTH / picture->width(), PICTURE_HEIGHT / picture->height()));
    bitmap->centre();
  }
  Main::getInstance()->buttonManager->addEventListenerDownUp(
      clip("_shareDoneBtn"),
      [this, closed = std::move(closed)](const runtime::PointerEvent&) {
        Main::getInstance()->buttonManager->removeEventListenerAll(*this);
        removeFromParent();
        closed();
      },
      ButtonManager::PRESS_SCALE);
}
