#include "drive/Monkey.h"

#include <algorithm>
#include <limits>

#include "drive/Search.h"

namespace drive {

using runtime::Point;

namespace {

// Out of a hundred moves; the rest are waits.
constexpr int AIMED_TAPS = 40, BLIND_TAPS = 20, ITEM_DRAGS = 15, BLIND_DRAGS = 8, PAUSES = 2;
// Out of a hundred taps on a way out of the stage. With more, a run would see little of the stage it began in.
constexpr int DEPARTURES = 2;
constexpr int LONGEST_WAIT_FRAMES = 24, LONGEST_DRAG_FRAMES = 8, LONGEST_HOLD_FRAMES = 3;
constexpr int LONGEST_PAUSE_MS = 5000;

}  // namespace

Monkey::Monkey(Session& session)
    : session(session), random(session.machine.random().next() * std::numeric_limits<unsigned>::max()) {}

void Monkey::play(int frameCount) {
  for (framesLeft = frameCount; framesLeft > 0;) {
    int roll = below(100);
    const auto rolled = [&](int share) { return (roll -= share) < 0; };
    if (rolled(AIMED_TAPS)) {
      tap(onSomething());
    } else if (rolled(BLIND_TAPS)) {
      tap(anywhere());
    } else if (rolled(ITEM_DRAGS)) {
      const Point slot = onSomething("_itemMC");
      drag(slot, onSomething());
    } else if (rolled(BLIND_DRAGS)) {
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
  const int count = std::min(frameCount, framesLeft);
  session.frames(count);
  framesLeft -= count;
}

bool Monkey::leavesStage(Point point) const {
  const auto* target = session.world().targetAt(point);
  const std::string path = target ? target->path() : "";
  return path.find("_stageBtn") != std::string::npos || path.find("_nextBtn") != std::string::npos;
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
  if (things.empty()) return anywhere();
  const auto area = things[below(things.size())]->stageBounds().intersected(session.world().visibleArea());
  return area.empty() ? anywhere() : area.centre();
}

void Monkey::tap(Point point) {
  if (leavesStage(point) && below(100) >= DEPARTURES) return;
  session.press(point);
  pass(below(LONGEST_HOLD_FRAMES));
  session.release(point);
}

void Monkey::drag(Point from, Point to) {
  session.press(from);
  const int steps = 1 + below(LONGEST_DRAG_FRAMES);
  for (int step = 1; step <= steps; ++step) {
    pass(1);
    session.move(from + (to - from) * (static_cast<double>(step) / steps));
  }
  if (below(100) < PAUSES) pause();
  pass(below(LONGEST_HOLD_FRAMES));
  session.release(to);
}

void Monkey::pause() { session.leaveFor(below(LONGEST_PAUSE_MS)); }

}  // namespace drive
