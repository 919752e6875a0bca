#include "jp/korvandell/max/stub/MaxStubAdView.h"

#include "runtime/Box.h"
#include "runtime/Clip.h"
#include "runtime/TextField.h"

namespace jp::korvandell::max {

using runtime::Color;
using runtime::TextStyle;

namespace {

constexpr double DRESSING_SCALE = 2;

std::string sizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

}  // namespace

MaxStubAdView::MaxStubAdView(const std::string& dressing, int width, int height, double scale)
    : area{0, 0, width * scale, height * scale} {
  setName("Max_" + sizeText(width, height));
  setChildTapsEnabled(false);
  addDressing(*this, dressing + "Backing", scale);
  add<runtime::Box>(area, Color::rgb(0x000000, 0.5));
  addDressing(*this, dressing + "Art", scale);
}

MaxStubAdView::MaxStubAdView(const std::string& title, const std::string& adUnitId, int width, int height, double scale)
    : MaxStubAdView("MaxStubMRec", width, height, scale) {
  addTexts(*this, title, adUnitId, 16, 2);
}

void MaxStubAdView::addDressing(runtime::Container& holder, const std::string& symbol, double scale) {
  holder.add<runtime::Clip>(symbol)->setScale(scale / DRESSING_SCALE);
}

void MaxStubAdView::addTexts(runtime::Container& holder, const std::string& title, const std::string& adUnitId,
                             double size, double gap) const {
  TextStyle style{.size = size, .color = Color::rgb(0x888888), .verticalAlign = TextStyle::Align::End};
  holder.add<runtime::TextField>(style, title + " (" + sizeText(adWidth(), adHeight()) + ")")
      ->setPosition(area.centre() - runtime::Point{0, gap});
  style.verticalAlign = TextStyle::Align::Start;
  holder.add<runtime::TextField>(style, "AdUnitId: " + adUnitId)->setPosition(area.centre() + runtime::Point{0, gap});
}

}  // namespace jp::korvandell::max
