/*
 * Lays out a page between a close button and a caption to suit the visible area, then hands its
 * rectangle to the embedded ad object. _start() shows the clip before starting the page, and a
 * press on the close button runs call_stop(), which parks the clip, stops the page and reports it.
 */
#include "Appjisha.h"

#include <algorithm>

#include "Main.h"
#include "runtime/Bitmap.h"
#include "system/MainShori.h"

namespace {

/// What the visible area has more than the page.
constexpr int MARGINS_ACROSS = 20, MARGINS_DOWN = 120;
constexpr double MAX_HEIGHT = Main::stageHeight + 160;

}  // namespace

// The initialiser of adAppJisha reads visibleArea, so visibleArea must stay declared before it.
Appjisha::Appjisha(Main& mainIns, runtime::ImagePtr haikeiBmd, runtime::ImagePtr closeBmd, runtime::ImagePtr mojiBmd)
    : OwnAdClip("Appjisha", mainIns),
      adAppJisha(*this, Main::appID, MainShori::instance()->vNo, Main::stageWidth - MARGINS_ACROSS,
                 static_cast<int>(visibleArea.height) - MARGINS_DOWN) {
  Clip &button_close = clip("button_close"), &mc_moji = clip("mc_moji"), &mc_in = clip("mc_in");
  clip("mc_haikei").add<runtime::Bitmap>(std::move(haikeiBmd))->centre();
  button_close.add<runtime::Bitmap>(std::move(closeBmd));
  mc_moji.add<runtime::Bitmap>(std::move(mojiBmd));

  // An area 40 wider than the stage gives topLeft.x = -20: the caption and page move 20 left, and
  // the close button, whose x is negated, 20 right.
  const runtime::Point topLeft{(Main::stageWidth - visibleArea.width) / 2,
                               (Main::stageHeight - visibleArea.height) / 2};
  button_close.setPosition(button_close.position() + runtime::Point{-topLeft.x, topLeft.y});
  mc_moji.setPosition(mc_moji.position() + topLeft);
  const runtime::Point corner = mc_in.position() + topLeft;
  const runtime::Rect page{corner.x, corner.y, visibleArea.width - MARGINS_ACROSS, visibleArea.height - MARGINS_DOWN};
  mc_in.setPosition(corner);
  mc_in.setWidth(page.width);
  mc_in.setHeight(page.height);
  anim_loading.setY(page.centre().y);

  button_close.onPointer(runtime::PointerKind::Down).connect(lifetime(), [this](const auto&) { call_stop(); });
  adAppJisha._set(page);
}

Appjisha::Size Appjisha::cappedVisibleArea() {
  const Size size = estimateVisibleArea();
  return {size.width, std::min(size.height, MAX_HEIGHT)};
}

void Appjisha::_start() {
  enter();
  adAppJisha._start();
}

void Appjisha::call_stop() {
  park();
  adAppJisha._stop();
  reportStop();
}
