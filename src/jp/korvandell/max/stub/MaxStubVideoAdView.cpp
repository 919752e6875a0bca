/*
 * Builds a full-screen panel whose buttons decide how the dummy video ends. Each button carries an
 * Outcome, and a press hands it to `onClose` as two flags. The buttons are built once, and
 * `offerReward` then switches between the close button and the reward and cancel pair, while the
 * cross and the failure button stay in both modes. The callback is spent by a press, so it has to
 * be set again for each showing.
 */
#include "jp/korvandell/max/stub/MaxStubVideoAdView.h"

#include <utility>

#include "runtime/Box.h"

namespace jp::korvandell::max {

using runtime::Box;
using runtime::Point;
using runtime::Rect;
using runtime::TextStyle;

namespace {

constexpr auto BACKGROUND = runtime::Color::rgb(0xdddddd), INK = runtime::Color::rgb(0x555555);
constexpr double BUTTON_WIDTH = 250, BUTTON_HEIGHT = 50, CORNER_RADIUS = 7, CROSS_SIZE = 50, CROSS_MARGIN = 20;

std::shared_ptr<runtime::TextField> addLabel(runtime::Container& holder, const char* text, double size, Point at,
                                             TextStyle::Align verticalAlign = TextStyle::Align::Centre) {
  auto label =
      holder.add<runtime::TextField>(TextStyle{.size = size, .color = INK, .verticalAlign = verticalAlign}, text);
  label->setPosition(at);
  label->setTapsEnabled(false);
  return label;
}

}  // namespace

MaxStubVideoAdView::MaxStubVideoAdView(double width, double height) {
  setName("Max_VIDEO_AD");
  const Point middle{width / 2, height / 2};
  add<Box>(Rect{0, 0, width, height}, BACKGROUND);

  // The id hangs down from 100 above the middle and the title ends at 105 above it, which keeps 5
  // between them.
  unitLabel = addLabel(*this, "AdUnitId: xxxxx", 20, middle - Point{0, 100}, TextStyle::Align::Start);
  titleLabel = addLabel(*this, "xxxxx (VideoAd)", 20, middle - Point{0, 105}, TextStyle::Align::End);

  // At a width of 1000 the cross starts at x = 930, which leaves the margin of 20 on its right.
  auto& cross = addButton("videoCross", {width - CROSS_SIZE - CROSS_MARGIN, CROSS_MARGIN, CROSS_SIZE, CROSS_SIZE},
                          Outcome::Closed);
  addLabel(cross, "×", 40, {CROSS_SIZE / 2 - 1, CROSS_SIZE / 2 + 1});

  // The close button shares its row with the pair, as they are not offered together. Around a
  // middle of 500 it spans 375 to 625, the reward button 240 to 490 and the cancel button 510 to
  // 760.
  const double row = middle.y + 50, centred = middle.x - BUTTON_WIDTH / 2;
  closeButton = addTextButton("videoClose", "閉じる", {centred, row}, Outcome::Closed);
  rewardButton =
      addTextButton("videoReward", "最後まで視聴した", {middle.x - 10 - BUTTON_WIDTH, row}, Outcome::Rewarded);
  cancelButton = addTextButton("videoCancel", "視聴を中断した", {middle.x + 10, row}, Outcome::Closed);
  addTextButton("videoFailed", "再生失敗した", {centred, row + BUTTON_HEIGHT + 50}, Outcome::Failed);
}

runtime::Container& MaxStubVideoAdView::addButton(const char* buttonName, const Rect& place, Outcome outcome) {
  auto& button = *add<runtime::Container>();
  button.setName(buttonName);
  button.setPosition(place.x, place.y);
  button.add<Box>(Rect{0, 0, place.width, place.height}, BACKGROUND, CORNER_RADIUS);
  button.onPointer(runtime::PointerKind::Down).connect(lifetime(), [this, outcome](const runtime::PointerEvent&) {
    // `onClose` is emptied before the call, so a second press finds nothing to run, and a callback
    // set during the call is not wiped afterwards.
    if (const auto callback = std::exchange(onClose, nullptr)) {
      callback(outcome == Outcome::Rewarded, outcome == Outcome::Failed);
    }
  });
  return button;
}

runtime::Container& MaxStubVideoAdView::addTextButton(const char* buttonName, const char* text, Point corner,
                                                      Outcome outcome) {
  const Rect shape{0, 0, BUTTON_WIDTH, BUTTON_HEIGHT};
  auto& button = addButton(buttonName, {corner.x, corner.y, shape.width, shape.height}, outcome);
  // The background box, slightly smaller, is added after the ink box and covers all but its rim,
  // which leaves an outline.
  button.add<Box>(shape.grown(1), INK, CORNER_RADIUS + 1);
  button.add<Box>(shape.grown(-1), BACKGROUND, CORNER_RADIUS - 1);
  addLabel(button, text, 26, shape.centre());
  return button;
}

// Until the first call all three buttons are visible, so a mode has to be chosen before the view
// is shown.
void MaxStubVideoAdView::offerReward(bool offered) {
  closeButton->setVisible(!offered);
  rewardButton->setVisible(offered);
  cancelButton->setVisible(offered);
}

}  // namespace jp::korvandell::max
