/*
 * Draws a dummy ad as a dark area with two lines of text around its centre. The scale is
 * multiplied into `area` once, on construction, and the size shown in the text comes from there. A
 * subclass can use the protected constructor and put the texts into a container of its own with
 * `addTexts`.
 */
#include "jp/korvandell/max/stub/MaxStubAdView.h"

#include "runtime/Box.h"
#include "runtime/TextField.h"

namespace jp::korvandell::max {

using runtime::Color;
using runtime::TextStyle;

namespace {

std::string sizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

}  // namespace

MaxStubAdView::MaxStubAdView(int width, int height, double scale) : area{0, 0, width * scale, height * scale} {
  // The name keeps the size before scaling: 300 by 250 at scale 2 is "Max_300x250", though the
  // area is 600 by 500.
  setName("Max_" + sizeText(width, height));
  setChildTapsEnabled(false);
  add<runtime::Box>(area, Color::rgb(0x000000, 0.5));
}

MaxStubAdView::MaxStubAdView(const std::string& title, const std::string& adUnitId, int width, int height, double scale)
    : MaxStubAdView(width, height, scale) {
  addTexts(*this, title, adUnitId, 16, 2);
}

void MaxStubAdView::addTexts(runtime::Container& holder, const std::string& title, const std::string& adUnitId,
                             double size, double gap) const {
  // The title ends `gap` above the centre and the unit id starts `gap` below it, so they stay
  // apart at any text size.
  TextStyle style{.size = size, .color = Color::rgb(0x888888), .verticalAlign = TextStyle::Align::End};
  holder.add<runtime::TextField>(style, title + " (" + sizeText(adWidth(), adHeight()) + ")")
      ->setPosition(area.centre() - runtime::Point{0, gap});
  style.verticalAlign = TextStyle::Align::Start;
  holder.add<runtime::TextField>(style, "AdUnitId: " + adUnitId)->setPosition(area.centre() + runtime::Point{0, gap});
}

}  // namespace jp::korvandell::max
