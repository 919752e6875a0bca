/*
 * Plays at random for a set number of frames, mixing taps, drags, pauses and waits in fixed
 * shares. Targets are picked from the object tree where possible, and otherwise anywhere on the
 * visible area. All frames are run through pass(), which draws on one budget, so a move begun near
 * the end is cut short in frames but still lifts the finger.
 */
#include "drive/Monkey.h"

#include <algorithm>
#include <limits>

#include "drive/Search.h"

namespace drive {

using runtime::Point;

namespace {

// Out of a hundred moves; the rest are waits.
constexpr int AIMED_TAPS = 40, BLIND_TAPS = 20, ITEM_DRAGS = 15, BLIND_DRAGS = 8, PAUSES = 2;
// Out of a hundred taps on these, so many are made. With more, a run would see little of the stage it began in.
constexpr struct {
  const char* button;
  int share;
} DETOURS[] = {{"_stageBtn", 2},   {"_nextBtn", 2},   {"_menuBtn", 10},
               {"_cameraBtn", 10}, {"_shareBtn", 10}, {"_hintBtn", 20}};
constexpr int AIMING_TRIES = 16, ITEM_ABOVE_FINGER = 50;
constexpr int LONGEST_WAIT_FRAMES = 24, LONGEST_DRAG_FRAMES = 8, LONGEST_HOLD_FRAMES = 3;
constexpr int LONGEST_PAUSE_MS = 5000;

}  // namespace

// The seed is drawn from the session's machine, so the moves follow from its random numbers.
Monkey::Monkey(Session& session)
    : session(session), random(session.machine.random().next() * std::numeric_limits<unsigned>::max()) {}

void Monkey::play(int frameCount) {
  for (framesLeft = frameCount; framesLeft > 0;) {
    int roll = below(100);
    // Takes each share off the roll in turn: 45 less 40 leaves 5, and 5 less 20 is below zero,
    // which makes a blind tap. Rolls from 85 up fall through to a wait.
    const auto rolled = [&](int share) { return (roll -= share) < 0; };
    if (rolled(AIMED_TAPS)) {
      tap(onSomething());
    } else if (rolled(BLIND_TAPS)) {
      tap(anywhere());
    } else if (rolled(ITEM_DRAGS)) {
      const Point slot = onSomething("_itemMC");
      drag(slot, onDropZone());
    } else if (rolled(BLIND_DRAGS)) {
      // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
      // evaluated, and the same seed should give the same drag.
      const Point from = anywhere();
      drag(from, anywhere());
    } else if (rolled(PAUSES)) {
      pause();
    } else {
      pass(below(LONGEST_WAIT_FRAMES));
    }
    pass(below(LONGEST_HOLD_FRAMES));
  }
}

void Monkey::pass(int frameCount) {
  // With 2 frames left, a request for 8 runs 2, so the budget never falls below zero.
  const int count = std::min(frameCount, framesLeft);
  session.frames(count);
  framesLeft -= count;
}

bool Monkey::holdsBack(Point point) {
  const auto* target = session.world().targetAt(point);
  const std::string path = target ? target->path() : "";
  return std::ranges::any_of(DETOURS, [&](const auto& detour) {
    // A share of 2 lets about 2 taps in 100 through. Searching the whole path also catches taps on
    // a button's children.
    return path.find(detour.button) != std::string::npos && below(100) >= detour.share;
  });
}

Point Monkey::onDropZone() {
  std::vector<Point> places;
  visitTree(session.world().root(), [&](const runtime::DisplayObject& object) {
    const bool zone = object.name().find("Hit") != std::string::npos || object.name().find("Swip") != std::string::npos;
    const auto area = zone ? object.stageBounds().intersected(session.world().visibleArea()) : runtime::Rect{};
    // The item hangs above the finger, so to drop it on a zone centred at y 300 the finger goes to
    // 350.
    if (!area.empty()) places.push_back(area.centre() + Point{0, ITEM_ABOVE_FINGER});
  });
  return places.empty() ? anywhere() : places[below(places.size())];
}

Point Monkey::anywhere() {
  const auto& area = session.world().visibleArea();
  return {area.x + random.next() * area.width, area.y + random.next() * area.height};
}

Point Monkey::onSomething(const std::string& namePrefix) {
  std::vector<const runtime::DisplayObject*> things;
  visitTree(session.world().root(), [&](const runtime::DisplayObject& object) {
    if (!object.name().empty() && object.name().starts_with(namePrefix) && object.shown()) things.push_back(&object);
  });
  // Most of what is shown lies under something else, or is scenery.
  for (int tries = 0; tries < AIMING_TRIES && !things.empty(); ++tries) {
    const auto& thing = *things[below(things.size())];
    const Point middle = thing.stageBounds().centre();
    const auto* target = session.world().targetAt(middle);
    // The middle counts if the object itself or a direct child would take the press there. After
    // 16 misses any point is used.
    if (target && (target == &thing || target->parent() == &thing)) return middle;
  }
  return anywhere();
}

void Monkey::tap(Point point) {
  if (holdsBack(point)) return;
  session.press(point);
  pass(below(LONGEST_HOLD_FRAMES));
  session.release(point);
}

void Monkey::drag(Point from, Point to) {
  session.press(from);
  // At least one step, and the last has the fraction 1, so the finger arrives exactly at the end
  // point before it lifts.
  const int steps = 1 + below(LONGEST_DRAG_FRAMES);
  for (int step = 1; step <= steps; ++step) {
    pass(1);
    session.move(from + (to - from) * (static_cast<double>(step) / steps));
  }
  if (below(100) < PAUSES) pause();
  pass(below(LONGEST_HOLD_FRAMES));
  session.release(to);
}

// Time away takes nothing from the frame budget. In drag() it falls while the finger is still
// down.
void Monkey::pause() { session.leaveFor(below(LONGEST_PAUSE_MS)); }

}  // namespace drive
