/*
 * Drives the game by aiming presses at objects found by name and running frames until each step
 * has had its effect. Nearly every step is a test handed to waitFor(), which repeats it frame by
 * frame and, on giving up, asks a second function to explain what stood in the way. The tests may
 * act too: they close an item popup or turn the stage towards a target, and then look afresh. Aims
 * are found by pressing tests on a grid of points over the object's visible part. An Outcome
 * watches every frame beside this, so steps can tell that the play has ended.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <cmath>

#include "Main.h"
#include "Tables.h"
#include "drive/Play.h"
#include "drive/Search.h"
#include "drive/Steps.h"
#include "lib/Loading.h"
#include "lib/Pro.h"
#include "pop/BasePop.h"
#include "system/BaseSharedObject.h"
#include "system/SceneController.h"

namespace drive {

using runtime::DisplayObject;
using runtime::Point;

namespace {

constexpr int FRAMES_AFTER_RELEASE = 4;
// A button ignores presses in its first 100 ms.
constexpr int FRAMES_TO_NOTICE_BUTTON = 3;
// Odd, so that the middle is tried first. The fine grid is slow, and so is tried only now and then.
constexpr int COARSE_GRID = 5, FINE_GRID = 25, FINE_GRID_INTERVAL = 8;
constexpr Point FINGER_BELOW_ITEM{0, 50};
constexpr int CARRY_FRAMES = 4;
// From aiming the finger to the stage's drop test.
constexpr int DROP_LAG_FRAMES = 3;
// Anything faster has jumped, and will not go on.
constexpr double FASTEST_MOTION = 80;
constexpr double SMALLEST_DROP_AREA = 44;

/// " while the popup X is open" or " while the zoom X is open", a zoom being a clip that opens and closes over the
/// stage by these labels; empty if neither is.
std::string whileOpen(DisplayObject& scene) {
  // The walk is not cut short, so the test for an empty text is what keeps the first match.
  std::string open;
  visitTree(scene, [&](DisplayObject& object) {
    const auto* clip = dynamic_cast<const runtime::Clip*>(&object);
    const bool popup = dynamic_cast<const BasePop*>(&object), zoom = clip && clip->hasLabel("POP_CLOSE");
    if (open.empty() && object.shown() && (popup || zoom)) {
      open = std::string(" while the ") + (popup ? "popup " : "zoom ") + describe(object) + " is open";
    }
  });
  return open;
}

// Looks at the parents only, since a popup still playing its opening or closing carries its
// children along. A press aimed at one of them might miss.
bool inMovingPopup(const DisplayObject& object) {
  for (const auto* up = object.parent(); up; up = up->parent()) {
    if (const auto* popup = dynamic_cast<const BasePop*>(up); popup && popup->isPlaying()) return true;
  }
  return false;
}

/// ButtonManager lays an unnamed clip over each button, which takes the taps for its children.
bool isButtonAt(Point point) {
  const auto* target = dynamic_cast<runtime::Container*>(runtime::Runtime::current().targetAt(point));
  return target && target->name().empty() && !target->childTapsEnabled();
}

// Rounds to whole units and writes them as steps take a point: 12.6 and 40.2 give "13,40".
std::string textOf(Point point) {
  return std::to_string(std::lround(point.x)) + "," + std::to_string(std::lround(point.y));
}

// Rows count from 1 up to and including getStageNum().
int rowOf(Tables& tables, const std::string& tag) {
  for (int row = 1; row <= tables.getStageNum(); ++row) {
    if (tables.getStageTag(row) == tag) return row;
  }
  throw StepError("no stage has the tag " + tag);
}

}  // namespace

Driver::Driver() {
  onFrame.connect(life, [this] { outcome.observe(main()); });
}

void Driver::startInScene(SceneClass scene) {
  start();
  main().so->data.set("tutorial", 1);
  main().so->flush();
  main().pro->createPlayData();
  // Other scenes are entered from the title, so the title is waited for in either case.
  untilScene(SceneClass::TitleScene);
  if (scene == SceneClass::TitleScene) return;
  main().sceneController->toScene(scene);
  untilScene(scene);
}

void Driver::startInStage(const std::string& tag, const std::function<void()>& whenTitled) {
  startInScene(SceneClass::TitleScene);
  // Called before the row is looked up and opened, so that what it changes is in place when the
  // stage is entered.
  if (whenTitled) whenTitled();
  const int row = rowOf(*main()._tables, tag);
  main().pro->changeStageStat(row, Tables::STEP_KAIHO_TAIKI);
  main().pro->setStageSelectNo(row);
  main().sceneController->toScene(SceneClass::GameScene);
  waitFor("the stage to begin", [&] {
    // Landing in the stage selection means that the stage could not be made. Throwing here saves
    // waiting out the whole of PATIENCE.
    if (inScene(SceneClass::SelectScene)) throw StepError("there is no class for the stage " + tag);
    const auto play = Play::of(main());
    return play && inScene(SceneClass::GameScene) && !play->inCutIn();
  });
}

void Driver::run(const std::string& steps) {
  // All steps are parsed before the first is performed. After the loop, or a throw, step still
  // names the last one begun.
  for (const auto& [text, perform] : parseSteps(steps)) {
    step = text;
    stepStart = frameCount();
    try {
      perform(*this);
    } catch (const StepError& error) {
      throw StepError("\"" + text + "\": " + error.what());
    }
  }
}

void Driver::waitFor(const std::function<bool()>& done, const std::function<std::string()>& complaint) {
  // The limit is a frame number and not a count of rounds, because a test may run frames itself,
  // as closeItemPopup() does. Begun at frame 500, the wait gives up at frame 3500 or soon after.
  const long long limit = frameCount() + PATIENCE;
  while (!done()) {
    // Comes after the test, so a condition met in the very last frame still passes. The complaint
    // is put together only now and so describes the state at giving up.
    if (frameCount() >= limit) throw StepError("gave up: " + complaint());
    frames(1);
  }
}

void Driver::waitFor(const std::string& what, const std::function<bool()>& done) {
  waitFor(done, [&] {
    const auto* top = world().targetAt(App::DESIGN.centre());
    return "waited for " + what + (top ? "; on top is " + describe(*top) : "");
  });
}

bool Driver::inScene(SceneClass scene) {
  const auto& scenes = *main().sceneController;
  // The class alone is not enough: the scene must have started, and the loading cover over it must
  // be gone, before presses can count.
  return scenes.currentClass() == scene && scenes.isStarted() && !scenes.loading->isShown();
}

void Driver::untilScene(SceneClass scene) {
  waitFor(sceneName(scene), [&] { return inScene(scene); });
}

DisplayObject* Driver::find(const std::string& name) {
  const auto found = findAll(world().root(), name);
  return found.empty() ? nullptr : found.front();
}

bool Driver::isShown(const std::string& name) {
  const auto* object = find(name);
  return object && object->shown();
}

std::optional<Driver::Aim> Driver::aimAt(DisplayObject& object, bool thorough) {
  // Gives no aim for what is hidden or still being carried by a popup. Callers take that as "not
  // yet" and try again in a later frame.
  if (!object.shown() || inMovingPopup(object)) return std::nullopt;
  const auto area = object.stageBounds().intersected(world().visibleArea());
  const auto reaches = [&](Point point) { return pressReaches(point, object); };
  auto point = searchGrid(area, COARSE_GRID, reaches);
  if (!point && thorough) point = searchGrid(area, FINE_GRID, reaches);
  return point ? std::optional(Aim{object, *point}) : std::nullopt;
}

std::optional<Driver::Aim> Driver::aimAt(const std::string& name, bool thorough) {
  // While the stage slides, a point found now would be wrong a frame later.
  if (const auto play = Play::of(main()); play && play->sliding()) return std::nullopt;
  // The first object that can be reached wins, so one that is covered does not stand in the way of
  // another with the same name.
  for (auto* object : findAll(world().root(), name)) {
    if (auto aim = aimAt(*object, thorough)) return aim;
  }
  return std::nullopt;
}

void Driver::touch(const Aim& aim) {
  press(aim.point);
  frames(1);
  // The finger goes with a target that has moved from under it.
  const auto moved = aim.object && !pressReaches(aim.point, *aim.object) ? aimAt(*aim.object) : std::nullopt;
  // If no new aim is found, the finger lifts where it went down. An aim without an object, as for
  // "X,Y", has nothing to follow and does the same.
  release(moved ? moved->point : aim.point);
  frames(FRAMES_AFTER_RELEASE);
}

// True means that the button was tapped, not that the popup is gone. The tap runs five frames, one
// held and four after, so callers must look up objects again afterwards.
bool Driver::closeItemPopup() {
  const auto play = Play::of(main());
  auto* button = play ? play->itemPopupButton() : nullptr;
  const auto aim = button ? aimAt(*button) : std::nullopt;
  if (aim) touch(*aim);
  return aim.has_value();
}

// False if the popup holds everything of that name, so that its own buttons can still be tapped.
bool Driver::itemPopupHides(const std::string& name) {
  const auto play = Play::of(main());
  const auto* popup = play ? play->itemPopup() : nullptr;
  return popup &&
         std::ranges::any_of(findAll(world().root(), name), [&](auto* each) { return !each->isUnder(*popup); });
}

bool Driver::scrollTowards(const std::string& name) {
  const auto play = Play::of(main());
  if (!play || play->sliding()) return false;
  const auto found = findAll(world().root(), name);
  // Tiles count from 1, and 0 is for what lies on none, so objects outside the stage's tiles never
  // cause a turn.
  const auto placed = std::ranges::find_if(found, [&](const auto* object) { return play->tileOf(*object) > 0; });
  if (placed == found.end()) return false;
  const bool shown = (*placed)->shown();
  const auto isHere = [&](const auto* other) {
    return other->shown() == shown && play->tileOf(*other) == play->tile();
  };
  // Stays put if the tile in view already has an object of the name that is shown or hidden like
  // the chosen one. This also covers the chosen one itself. With a shown one on tile 3 and only a
  // hidden one on the present tile 1, the stage does turn.
  if (std::ranges::any_of(found, isHere)) return false;
  const auto aim = aimAt(play->arrowTowards(play->tileOf(**placed)));
  // One tap on the arrow at most. The caller's wait comes back here until the right tile is
  // reached.
  if (aim) touch(*aim);
  return aim.has_value();
}

std::string Driver::whyUnreachable(const std::string& name) {
  const auto* object = find(name);
  const std::string ended = outcome.ending().empty() ? "" : " (the play has ended: " + outcome.ending() + ")";
  if (!object) return "nothing is named " + name + ended;
  const auto bounds = object->stageBounds();
  const auto area = bounds.intersected(world().visibleArea());
  // The order matters: each answer takes for granted that the ones before it do not hold, down to
  // the question of what lies on top.
  const auto why = [&]() -> std::string {
    if (!object->shown()) return "is hidden";
    if (bounds.empty()) return "has no area";
    if (area.empty()) return "is off screen, at " + textOf(bounds.centre());
    // Asks about a point on the object's own shape, since the middle of its bounds may be a hole
    // through which something else shows.
    const auto point = searchGrid(area, FINE_GRID, [&](Point at) { return object->hitTestShape(at); });
    const auto* cover = world().targetAt(point.value_or(area.centre()));
    if (!cover || object->isUnder(*cover)) return "takes no taps, or lies under unnamed art of a parent";
    // If what is on top belongs to the object, a press would have reached it, so what failed was
    // its keeping still.
    return cover->isUnder(*object) ? "never comes to rest" : "is covered by " + describe(*cover);
  };
  return describe(*object) + " " + why() + ended;
}

// Goes through the reasons for which dropPlace() finds nothing. What is left at the end is that
// the finger, 50 units below the item, would not be over the scene: for a drop at y 600 it is at
// 650.
std::string Driver::whyNoDrop(const std::string& name) {
  const auto play = Play::of(main());
  auto* zone = find(name);
  if (!zone || !play) return whyUnreachable(name);
  const std::string what = describe(*zone);
  const auto bounds = zone->stageBounds();
  const auto area = bounds.intersected(world().visibleArea());
  const int tile = play->tileOf(*zone);
  if (bounds.empty()) return what + " has no area";
  if (tile > 0 && tile != play->tile()) {
    const auto& arrow = play->arrowTowards(tile);
    const std::string why =
        arrow.shown() ? whyUnreachable(describe(arrow)) : "the arrows are hidden" + whileOpen(play->scene());
    return what + " lies on tile " + std::to_string(tile) + ", the stage shows tile " + std::to_string(play->tile()) +
           ", and " + why;
  }
  // A stage puts a zone that takes no drops for now far off to the side.
  if (tile == 0 && play->inStage(*zone)) return what + " is put aside, off every tile, at " + textOf(bounds.centre());
  if (area.empty()) return what + " is off screen, at " + textOf(bounds.centre());
  const auto middle = searchGrid(area, FINE_GRID, [&](Point at) { return zone->hitTestShape(at); });
  const auto* finger = world().targetAt(middle.value_or(area.centre()) + FINGER_BELOW_ITEM);
  return what + " is where the finger would leave the scene" + (finger ? ", over " + describe(*finger) : "");
}

void Driver::tap(const std::string& name) {
  if (const auto point = parsePoint(name)) return touch({{}, *point});

  std::optional<Aim> aim;
  int attempts = 0, sightings = 0;
  const auto ready = [&] {
    // Something of that name besides the popup's own is what is meant, and it is behind the popup.
    if (itemPopupHides(name)) {
      closeItemPopup();
      return false;
    }
    // The fine grid is used on attempts 0, 8, 16 and so on. Once the target has been sighted it is
    // used every time, or a target that only the fine grid can hit would be lost again in the next
    // frame.
    aim = aimAt(name, sightings > 0 || attempts % FINE_GRID_INTERVAL == 0);
    ++attempts;
    if (!aim) {
      sightings = 0;
      // Turning the stage is tried only when no popup was closed, and only for something shown, as
      // a hidden target may yet appear where it is.
      if (!closeItemPopup() && isShown(name)) scrollTowards(name);
      return false;
    }
    // A target found on the first attempt has sightings equal to attempts, 1 and 1, and is tapped
    // at once. One that turns up on attempt 5 has 1 against 5, and if it is a button it is left
    // alone for three sightings and tapped on the fourth.
    const bool justAppeared = ++sightings < attempts && sightings <= FRAMES_TO_NOTICE_BUTTON;
    return !justAppeared || !isButtonAt(aim->point);
  };
  waitFor(ready, [&] { return whyUnreachable(name); });
  touch(*aim);
}

std::optional<Driver::Aim> Driver::dropPlace(const std::string& name) {
  if (const auto point = parsePoint(name)) return Aim{{}, *point};
  // Not tested for null, as drag() asks for a place only after finding the item's slot in a play.
  const auto play = Play::of(main());
  // The finger must stay on the scene: over the banner it would lose the item.
  const auto carriable = [&](Point point) {
    const auto* under = world().targetAt(point + FINGER_BELOW_ITEM);
    return under && under->isUnder(play->scene());
  };
  for (auto* object : findAll(world().root(), name)) {
    const auto area = object->stageBounds().intersected(world().visibleArea());
    // A zone of the next tile may show a strip at the edge. If that is 30 units wide it is passed
    // over, and drag() turns the stage instead. On the present tile a small zone is taken as it
    // is.
    const bool sliver = std::min(area.width, area.height) < SMALLEST_DROP_AREA;
    if (sliver && play->tileOf(*object) != play->tile()) continue;
    auto point = searchGrid(area, FINE_GRID, [&](Point at) { return object->hitTestShape(at) && carriable(at); });
    // For a zone whose shape gives no usable point, anywhere in its bounds will do, as long as the
    // finger stays on the scene.
    if (!point) point = searchGrid(area, COARSE_GRID, carriable);
    if (point) return Aim{*object, *point};
  }
  return std::nullopt;
}

// Carries the item in four equal parts of the way and aims anew in each frame, so that a moving
// target is met where it will be. `lower` moves the finger further down.
void Driver::carry(Point from, const Aim& to, double lower) {
  const auto middle = [&] { return to.object ? std::optional(to.object->stageBounds().centre()) : std::nullopt; };
  Point place = to.point, speed, finger;
  const auto frameFollowingTarget = [&] {
    const auto before = middle();
    frames(1);
    const auto after = middle();
    speed = before && after ? *after - *before : Point{};
    // A jump still shifts the place, since the target is now there. Only the speed is dropped, so
    // that the jump is not projected onwards.
    place = place + speed;
    if (std::hypot(speed.x, speed.y) > FASTEST_MOTION) speed = {};
  };

  press(from);
  frameFollowingTarget();
  for (int frame = 1; frame <= CARRY_FRAMES; ++frame) {
    // A target moving 5 units a frame to the right is led by 15. In the last round the fraction is
    // 1, which puts the finger exactly on this goal.
    const Point goal = place + speed * DROP_LAG_FRAMES + FINGER_BELOW_ITEM + Point{0, lower};
    finger = from + (goal - from) * (static_cast<double>(frame) / CARRY_FRAMES);
    move(finger);
    frameFollowingTarget();
  }
  // The item follows the finger one frame late.
  frames(1);
  release(finger);
  frames(FRAMES_AFTER_RELEASE);
}

void Driver::drag(int item, const std::string& name, double lower) {
  std::optional<Aim> from, to;
  const auto ready = [&] {
    // Closing the popup has run frames, so nothing is aimed until the next round.
    if (closeItemPopup()) return false;
    const auto play = Play::of(main());
    auto* slot = play && !play->sliding() ? play->slotOf(item) : nullptr;
    // Both aims are taken in the same frame, so they fit the same state of the screen.
    from = slot ? aimAt(*slot, true) : std::nullopt;
    to = from ? dropPlace(name) : std::nullopt;
    if (from && !to) scrollTowards(name);
    return to.has_value();
  };
  waitFor(ready, [&] {
    // With the item in reach, it must be the zone that failed. The rest explains the item: its
    // slot cannot be pressed, the bar is not raised, or the item is not held.
    if (from) return whyNoDrop(name);
    const auto play = Play::of(main());
    const auto* slot = play ? play->slotOf(item) : nullptr;
    if (slot) return whyUnreachable(slot->name());
    std::string held;
    const auto items = play ? play->itemsInBar() : std::vector<int>();
    for (const int each : items) held += (held.empty() ? "" : ", ") + std::to_string(each);
    if (play && std::ranges::find(items, item) != items.end()) {
      return "the bar that holds item " + std::to_string(item) + " is not raised" + whileOpen(play->scene());
    }
    return "item " + std::to_string(item) + " is not in the bar" +
           (held.empty() ? std::string() : " (it holds items " + held + ", from the left)");
  });
  carry(from->point, *to, lower);
}

void Driver::idle() {
  waitFor("the stage's idle step", [&] {
    closeItemPopup();
    // Asked for after the popup is closed, since the play may change in the frames which that
    // takes.
    const auto play = Play::of(main());
    if (play && !outcome.ending().empty()) throw StepError("the play has ended: " + outcome.ending());
    return play && inScene(SceneClass::GameScene) && play->idle();
  });
}

void Driver::until(const std::string& name, const std::string& label) {
  const auto showsLabel = [&](const DisplayObject* object) {
    const auto* clip = dynamic_cast<const runtime::Clip*>(object);
    return clip && clip->currentLabel() == label;
  };
  // Watched at every frame, since closing a popup takes several.
  bool seen = false;
  const auto look = [&] { seen = seen || std::ranges::any_of(findAll(world().root(), name), showsLabel); };
  const platform::Lifetime watching;
  // The callback refers to local variables, so its connection is tied to a lifetime that ends with
  // this call, also when the wait throws.
  onFrame.connect(watching, look);
  look();
  // Looks at `seen` again after closing a popup, because the label may have come and gone in the
  // frames that this took.
  waitFor([&] { return seen || (closeItemPopup() && seen); },
          [&] {
            const auto* clip = dynamic_cast<runtime::Clip*>(find(name));
            if (!clip) return "no clip is named " + name;
            if (!clip->hasLabel(label)) return describe(*clip) + " has no label " + label;
            return describe(*clip) + " is on frame " + std::to_string(clip->currentFrame());
          });
}

void Driver::finish() {
  waitFor("the end of the play", [&] {
    closeItemPopup();
    if (outcome.ending().empty()) return false;
    const auto play = Play::of(main());
    // With the play still there its result must be open. With the play gone, being back in the
    // stage selection counts as the end.
    return play ? play->resultOpen() : inScene(SceneClass::SelectScene);
  });
}

void Driver::shot(const std::string& file) {
  if (!picture().savePng(file)) throw StepError("cannot write " + file);
}

}  // namespace drive
