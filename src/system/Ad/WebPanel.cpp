#include "system/Ad/WebPanel.h"

#include <algorithm>
#include <utility>

#include "platform/Platform.h"
#include "runtime/Box.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"
#include "system/Ad/Uri.h"

using runtime::Box;
using runtime::Color;
using runtime::Rect;
using runtime::TextField;
using runtime::TextStyle;

namespace {

constexpr auto PAPER = Color::rgb(0xfffaf0), HEADER = Color::rgb(0xf1e3c4), INK = Color::rgb(0x3b2f3f),
               LINK = Color::rgb(0xffb347);
constexpr double MARGIN = 20, GAP = 12, TITLE_HEIGHT = 68, BUTTON_HEIGHT = 88, BUTTON_RADIUS = 22, OUTLINE = 4;

std::shared_ptr<TextField> makeText(const std::string& text, TextStyle style) {
  auto field = std::make_shared<TextField>(style, text);
  field->setTapsEnabled(false);
  return field;
}

}  // namespace

WebPanel::WebPanel(const Frame& initial) {
  panel->setName("WebPanel");
  setFrame(initial);
}

WebPanel::~WebPanel() { panel->removeFromParent(); }

void WebPanel::setFrame(const Frame& value) {
  frame = value;
  if (frame.y < 0) return panel->removeFromParent();
  panel->setPosition(frame.x, frame.y);
  runtime::Runtime::current().root().addChild(panel);
  layOut();
}

void WebPanel::load(const std::string& url) {
  request.renew();
  address = url;
  platform::Platform::current().http().send({url}, request, [this](const platform::HttpReply& reply) {
    if (!reply.ok()) return onError.emit();
    if (!reply.url.empty()) address = reply.url;
    page = HtmlPage::parse(reply.body);
    firstBlock = 0;
    if (panel->parent()) layOut();
    onComplete.emit();
  });
}

void WebPanel::layOut() {
  panel->removeChildren();
  panel->add<Box>(Rect{0, 0, frame.width, frame.height}, PAPER);
  panel->add<Box>(Rect{0, 0, frame.width, TITLE_HEIGHT}, HEADER);
  const auto place = [this](const std::shared_ptr<runtime::DisplayObject>& object, double y) {
    object->setPosition(MARGIN, y);
    panel->addChild(object);
  };
  place(makeText(page.title, {.boxWidth = frame.width - 2 * MARGIN, .boxHeight = TITLE_HEIGHT, .wrap = false}), 0);

  const double top = TITLE_HEIGHT + MARGIN, bottom = frame.height - MARGIN, turnerTop = bottom - BUTTON_HEIGHT;
  size_t next = firstBlock;
  for (double y = top; next < page.blocks.size(); ++next) {
    const auto block = makeBlock(page.blocks[next], turnerTop - GAP - top);
    const bool endsOnlySheet = firstBlock == 0 && next + 1 == page.blocks.size();
    if (y > top && y + block->height() > (endsOnlySheet ? bottom : turnerTop - GAP)) break;
    place(block, y);
    y += block->height() + GAP;
  }
  const bool more = next < page.blocks.size();
  if (!more && firstBlock == 0) return;
  const auto turner = makeButton(more ? "つづきを見る" : "はじめにもどる", HEADER, [this, more, next] {
    firstBlock = more ? next : 0;
    layOut();
  });
  turner->setName("webTurner");
  place(turner, turnerTop);
}

std::shared_ptr<runtime::DisplayObject> WebPanel::makeBlock(const HtmlPage::Block& block, double room) {
  if (!block.link.empty()) {
    auto button = makeButton(block.text, LINK, [this, link = block.link] { follow(link); });
    button->setName("webLink");
    return button;
  }
  TextStyle style{.size = 26,
                  .weight = 500,
                  .align = TextStyle::Align::Start,
                  .verticalAlign = TextStyle::Align::Start,
                  .boxWidth = frame.width - 2 * MARGIN,
                  .boxHeight = room};
  style.boxHeight = std::min(room, makeText(block.text, style)->textHeight() + 1);
  return makeText(block.text, style);
}

std::shared_ptr<runtime::DisplayObject> WebPanel::makeButton(const std::string& text, Color color,
                                                             std::function<void()> action) {
  const Rect shape{0, 0, frame.width - 2 * MARGIN, BUTTON_HEIGHT}, label = shape.grown(-GAP);
  auto button = std::make_shared<runtime::Container>();
  button->add<Box>(shape, INK, BUTTON_RADIUS);
  button->add<Box>(shape.grown(-OUTLINE), color, BUTTON_RADIUS - OUTLINE);
  const auto field = makeText(text, {.size = 28, .boxWidth = label.width, .boxHeight = label.height});
  field->setPosition(label.x, label.y);
  button->addChild(field);

  // A release alone may belong to the press that opened the page.
  const auto pressed = std::make_shared<bool>(false);
  button->onPointer(runtime::PointerKind::Down).connect(life, [pressed](const auto&) { *pressed = true; });
  button->onPointer(runtime::PointerKind::RollOut).connect(life, [pressed](const auto&) { *pressed = false; });
  button->onPointer(runtime::PointerKind::Up).connect(life, [pressed, action = std::move(action)](const auto&) {
    if (std::exchange(*pressed, false)) action();
  });
  return button;
}

void WebPanel::follow(const std::string& link) {
  const auto target = Uri::resolve(address, link);
  if (!target) return;
  Navigation navigation{*target};
  const platform::Watch self = life;
  onLocationChanging.emit(navigation);
  if (self.alive() && !navigation.cancelled) load(*target);
}
