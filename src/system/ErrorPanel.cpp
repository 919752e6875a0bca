/*
 * Builds a panel with a message and an optional button directly on the runtime's root. show()
 * makes a new container each time, lays it out and calls cover(); a frame loop then repeats
 * cover(), which keeps the size and the stacking right until hide() stops it.
 */
#include "system/ErrorPanel.h"

#include "runtime/Box.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"

using namespace runtime;

namespace {

constexpr double MARGIN = 50;
constexpr double MESSAGE_WIDTH = 540;
constexpr double MESSAGE_HEIGHT_MAX = 900;
constexpr double BUTTON_X = 100;
constexpr double BUTTON_HEIGHT = 88;
constexpr double PADDING = 20;
constexpr Color BACKGROUND = Color::rgb(0xFAFAD2);
constexpr Color BUTTON = Color::rgb(0x66CCFF);
constexpr TextStyle TEXT{
    .size = 24, .weight = 500, .align = TextStyle::Align::Start, .verticalAlign = TextStyle::Align::Start};

std::shared_ptr<Container> makeButton(const std::string& label) {
  auto button = std::make_shared<Container>();
  button->setName("errBtn");
  button->setChildTapsEnabled(false);
  const auto text = button->add<TextField>(TEXT, label);
  text->setPosition(PADDING, (BUTTON_HEIGHT - text->textHeight()) / 2);
  // The label is measured first because the box takes its width from it: a label 100 wide gives a
  // box of 140. Index 0 puts the box behind the text.
  button->addChildAt(std::make_shared<Box>(Rect{0, 0, text->textWidth() + 2 * PADDING, BUTTON_HEIGHT}, BUTTON), 0);
  return button;
}

}  // namespace

ErrorPanel::~ErrorPanel() {
  if (mc) mc->removeFromParent();
}

void ErrorPanel::show(const std::string& message, const std::string& label, const std::function<void()>& onTap) {
  if (mc) mc->removeFromParent();
  mc = std::make_shared<Container>();
  mc->setName("errorPanel");
  mc->add<Box>(Rect{0, 0, 1, 1}, BACKGROUND);

  TextStyle style = TEXT;
  style.boxWidth = MESSAGE_WIDTH;
  style.boxHeight = MESSAGE_HEIGHT_MAX;
  const auto textF = mc->add<TextField>(style, message);
  textF->setName("textF");
  textF->setPosition(MARGIN, MARGIN);

  if (!label.empty()) {
    const auto errBtn = makeButton(label);
    // The measured height of the message places the button, so a longer message pushes it down: a
    // height of 60 puts it at 50 + 60 + 20 = 130.
    errBtn->setPosition(BUTTON_X, MARGIN + textF->textHeight() + PADDING);
    errBtn->onPointer(PointerKind::Up).connect(errBtn->lifetime(), [onTap](const PointerEvent&) { onTap(); });
    mc->addChild(errBtn);
  }
  cover();
  keepOnTop.start([this] { cover(); });
}

void ErrorPanel::hide() {
  keepOnTop.stop();
  // It may be its own button that asks, so it is kept until the next show().
  if (mc) mc->removeFromParent();
}

// The save is opened before the screen is measured, so the size is taken anew each time.
void ErrorPanel::cover() {
  Runtime& world = Runtime::current();
  const Rect& area = world.visibleArea();
  mc->setPosition(area.x, area.y);
  // The background is a 1 by 1 box, so its scale equals its size. Scaling this child alone leaves
  // the text and the button as they are.
  mc->childAt(0).setScaleX(area.width);
  mc->childAt(0).setScaleY(area.height);
  if (world.root().children().empty() || world.root().children().back() != mc) world.root().addChild(mc);
}
