/*
 * Fetches a page over HTTP, has it parsed into blocks and draws them as a sheet of paragraphs and
 * buttons. Each layout rebuilds the whole panel from the frame, the page and sheetStart, so a
 * change to one of these shows after the next layOut(). Tapping a link asks the listeners of
 * onLocationChanging before it loads, and the turner button moves sheetStart and lays out again.
 * While the frame's y is negative the panel is out of the display tree, and a page that arrives
 * then is drawn by the next setFrame() that brings it back.
 */
#include "system/Ad/WebPanel.h"

#include <glib.h>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "platform/Platform.h"
#include "runtime/Box.h"
#include "runtime/Clip.h"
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
constexpr double SMALLEST_TEXT = 24, PICTURE_HEIGHT = 640;
/// More characters than a sheet holds.
constexpr long SHEET_CHARACTERS = 2000;

std::shared_ptr<TextField> makeText(const std::string& text, TextStyle style) {
  auto field = std::make_shared<TextField>(style, text);
  field->setTapsEnabled(false);
  return field;
}

long lengthOf(const std::string& text) { return g_utf8_strlen(text.c_str(), -1); }

/// Counted in characters.
std::string slice(const std::string& text, long from, long count) {
  // Character offsets become byte pointers here, so a cut never splits a UTF-8 character. `from`
  // must not lie beyond the end; `count` may, and is capped.
  const char* start = g_utf8_offset_to_pointer(text.c_str(), from);
  const char* end = g_utf8_offset_to_pointer(start, std::min(count, lengthOf(text) - from));
  return {start, end};
}

/// A box shrinks its text to fit, so a long one is cut before it gets too small to read.
std::string shortened(const std::string& text, double room) {
  // A room of 600 gives 600 / 24 = 25 characters; a longer text keeps 24 and gets the ellipsis as
  // its 25th.
  const long limit = std::lround(room / SMALLEST_TEXT);
  return lengthOf(text) <= limit ? text : slice(text, 0, limit - 1) + "…";
}

std::shared_ptr<TextField> makeParagraph(const std::string& text, double width) {
  constexpr double UNBOUNDED = 100'000;
  TextStyle style{.size = 26,
                  .weight = 500,
                  .align = TextStyle::Align::Start,
                  .verticalAlign = TextStyle::Align::Start,
                  .boxWidth = width,
                  .boxHeight = UNBOUNDED};
  // The first field exists only to measure the wrapped text in a box too high to matter. The
  // second gets a box of that height, so that height() tells how much of the sheet the paragraph
  // takes.
  style.boxHeight = makeText(text, style)->textHeight() + 1;
  return makeText(text, style);
}

/// As much of the text's beginning as fits.
std::string fittingPart(const std::string& text, double width, double height) {
  const auto fits = [&](long count) { return makeParagraph(slice(text, 0, count), width)->height() <= height; };
  if (fits(lengthOf(text))) return text;
  std::vector<long> counts(lengthOf(text));
  std::iota(counts.begin(), counts.end(), 1L);
  // A binary search, which relies on a longer beginning never being lower than a shorter one. The
  // whole text has failed by now, so a count that does not fit is always found, and the one before
  // it is the answer. If not even one character fits, that is 0 and the part is empty.
  return slice(text, 0, *std::ranges::partition_point(counts, fits) - 1);
}

}  // namespace

WebPanel::WebPanel(const Frame& initial) {
  panel->setName("WebPanel");
  setFrame(initial);
}

// The display tree shares ownership of the panel, so it would stay on the screen after this object
// unless it is taken out.
WebPanel::~WebPanel() { panel->removeFromParent(); }

void WebPanel::setFrame(const Frame& value) {
  frame = value;
  if (frame.y < 0) return panel->removeFromParent();
  panel->setPosition(frame.x, frame.y);
  runtime::Runtime::current().root().addChild(panel);
  layOut();
}

void WebPanel::load(const std::string& url) {
  // Renewed before each send, so that a reply belongs to this load and not to an earlier one.
  request.renew();
  address = url;
  platform::Platform::current().http().send({url}, request, [this](const platform::HttpReply& reply) {
    if (!reply.ok()) return onError.emit();
    // The reply's own address replaces the requested one, because relative links are resolved
    // against it.
    if (!reply.url.empty()) address = reply.url;
    page = HtmlPage::parse(reply.body);
    // A mark counts blocks and characters of one page and means nothing in the next, so a new page
    // begins at its first sheet.
    sheetStart = {};
    if (panel->parent()) layOut();
    onComplete.emit();
  });
}

void WebPanel::layOut() {
  panel->removeChildren();
  panel->add<Box>(Rect{0, 0, frame.width, frame.height}, PAPER);
  panel->add<Box>(Rect{0, 0, frame.width, TITLE_HEIGHT}, HEADER);
  const double width = frame.width - 2 * MARGIN;
  const auto heading =
      makeText(shortened(page.title, width), {.boxWidth = width, .boxHeight = TITLE_HEIGHT, .wrap = false});
  heading->setX(MARGIN);
  panel->addChild(heading);

  const double top = TITLE_HEIGHT + MARGIN, bottom = frame.height - MARGIN, turnerTop = bottom - BUTTON_HEIGHT;
  const Mark end{page.blocks.size()};
  runtime::Container& sheet = *panel->add<runtime::Container>();
  sheet.setName("webSheet");
  double y = top;
  // The first sheet is tried at full height, and if the whole page fits there is no turner.
  // Otherwise the sheet is emptied and filled again with room left for the button. In a frame 500
  // high the content starts at 88 and may reach 480 in the first try, but 380 in the second.
  if (sheetStart == Mark{} && fill(sheet, y, bottom) == end) {
    if (frame.height - y >= PICTURE_HEIGHT)
      panel->add<runtime::Clip>("WebPanelPicture")->setPosition(frame.width / 2, frame.height);
    return;
  }
  sheet.removeChildren();
  y = top;
  const Mark next = fill(sheet, y, turnerTop - GAP);
  // After the last sheet the button leads back to the first. The start is captured by value, since
  // both marks are gone when the tap comes.
  const auto turner =
      makeButton(next == end ? "はじめにもどる" : "つづきを見る", HEADER, [this, start = next == end ? Mark{} : next] {
        sheetStart = start;
        layOut();
      });
  turner->setName("webTurner");
  turner->setPosition(MARGIN, turnerTop);
  panel->addChild(turner);
}

WebPanel::Mark WebPanel::fill(runtime::Container& sheet, double& y, double bottom) {
  const double width = frame.width - 2 * MARGIN;
  const auto append = [&](const std::shared_ptr<runtime::DisplayObject>& object) {
    object->setPosition(MARGIN, y);
    sheet.addChild(object);
    y += object->height() + GAP;
  };
  Mark at = sheetStart;
  // Going on to the next block also sets its character count back to 0.
  for (; at.block < page.blocks.size(); at = {at.block + 1}) {
    const auto& [text, link] = page.blocks[at.block];
    if (link.empty()) {
      // The slice bounds the search, so a very long paragraph is not measured whole.
      const std::string part = fittingPart(slice(text, at.characters, SHEET_CHARACTERS), width, bottom - y);
      if (!part.empty()) append(makeParagraph(part, width));
      at.characters += lengthOf(part);
      // A paragraph that is not finished ends the sheet inside its block. If 120 of 300 characters
      // fit in block 3, the mark is {3, 120} and the next sheet starts with the remaining 180.
      if (at.characters < lengthOf(text)) break;
    } else {
      // A button is not split: without room for all of it, the link opens the next sheet.
      if (y + BUTTON_HEIGHT > bottom) break;
      // The label has room for two lines: in a frame 600 wide, 2 * 520 / 24 gives 43 characters.
      // The target is copied because the next load replaces the page that holds it.
      const auto button =
          makeButton(shortened(text, 2 * (width - 2 * MARGIN)), LINK, [this, target = link] { follow(target); });
      button->setName("webLink");
      append(button);
    }
  }
  return at;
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
    // The flag is cleared before the action runs, so one press triggers it at most once.
    if (std::exchange(*pressed, false)) action();
  });
  return button;
}

void WebPanel::follow(const std::string& link) {
  const auto target = Uri::resolve(address, link);
  if (!target) return;
  Navigation navigation{*target};
  // A listener may destroy this panel while it handles the event, so the watch is taken before the
  // emit and asked before any member is used again. A listener that sets `cancelled` keeps the
  // present page.
  const platform::Watch self = life;
  onLocationChanging.emit(navigation);
  if (self.alive() && !navigation.cancelled) load(*target);
}
