#pragma once

#include "jp/korvandell/max/stub/MaxStubAdView.h"
#include "runtime/Timer.h"

namespace jp::korvandell::max {

/// The dummy banner. Real banners differ in size, so it changes between three layouts, now and then and on a tap.
class MaxStubBannerAdView : public MaxStubAdView {
 public:
  static constexpr int BANNER_WIDTH = 320, BANNER_HEIGHT = 50;

  MaxStubBannerAdView(const std::string& title, const std::string& adUnitId, double scale, int autoRefreshSec = 15);

  void startAutoRefresh();
  void stopAutoRefresh() { refresh.stop(); }

 private:
  enum Layout { FULL, SMALL_AT_TOP, SMALL_AT_BOTTOM, LAYOUT_COUNT };

  void setLayout(int value);

  runtime::Container& banner = *add<runtime::Container>();
  int layout = SMALL_AT_TOP;
  int refreshSec;
  runtime::Timer refresh;
};

}  // namespace jp::korvandell::max
