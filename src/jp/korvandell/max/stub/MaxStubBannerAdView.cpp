/*
 * Draws the banner's content in an inner container that shrinks and moves within a dark area of
 * fixed size. A timer that starts itself again picks layouts at random, while a tap steps through
 * them in order and stops the timer until `startAutoRefresh` is called again.
 */
#include "jp/korvandell/max/stub/MaxStubBannerAdView.h"

#include "dromvel/utility/Random.h"
#include "runtime/Box.h"

namespace jp::korvandell::max {

MaxStubBannerAdView::MaxStubBannerAdView(const std::string& title, const std::string& adUnitId, double scale,
                                         int autoRefreshSec)
    : MaxStubAdView(BANNER_WIDTH, BANNER_HEIGHT, scale), refreshSec(autoRefreshSec) {
  banner.setName("banner");
  banner.add<runtime::Box>(area, runtime::Color::rgb(0xdddddd));
  addTexts(banner, title, adUnitId, 20, 1);
  setLayout(layout);
  onPointer(runtime::PointerKind::Up).connect(lifetime(), [this](const runtime::PointerEvent& event) {
    // Beside a shrunken banner the dark area shows, and a release there changes nothing.
    if (!banner.hitTestPoint(event.stage)) return;
    stopAutoRefresh();
    setLayout((layout + 1) % LAYOUT_COUNT);
  });
}

void MaxStubBannerAdView::startAutoRefresh() {
  if (refresh.running()) return;
  refresh.start(refreshSec * 1000LL, [this] {
    setLayout(dromvel::Random::range(0, LAYOUT_COUNT - 1));
    startAutoRefresh();
  });
}

void MaxStubBannerAdView::setLayout(int value) {
  constexpr double SMALL_SCALE = 0.7;
  layout = value;
  const double scale = layout == FULL ? 1 : SMALL_SCALE;
  banner.setScale(scale);
  // For an area of 640 by 100 at scale 0.7, x is 96, which centres the content, and y is 30 at the
  // bottom.
  banner.setPosition(area.width * (1 - scale) / 2, layout == SMALL_AT_BOTTOM ? area.height * (1 - scale) : 0);
}

}  // namespace jp::korvandell::max
