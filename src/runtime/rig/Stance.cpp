/*
 * Reads pose properties from YAML into optional slots and layers them, so that a slot left unset
 * stays distinct from one set to zero. `Stance::read` takes one property at a time: named dials
 * first, then the pairs and the shadow, then the limbs through `readPaired`. `Stance::ofPose`
 * reads the named pose by itself, reads the rest pose over a base of defaults, and overlays the
 * first on the second.
 */
#include "runtime/rig/Stance.h"

#include "runtime/rig/CastData.h"

namespace runtime::rig {
namespace {

// Dials without a name are set in pairs, or by the rig itself.
constexpr std::array<std::string_view, DialCount> DIAL_NAMES{
    "lean",   "bend",   "tilt",      "roll",  "lift", "shift", "shrug", "toes", "nod",  "turn",
    "wristL", "wristR", "tuckL",     "tuckR", "",     "",      "",      "",     "",     "legs",
    "arms",   "torso",  "headScale", "girth", "neck", "",      "",      "",     "speed"};
// In the order of `Aim::Place`, because `placeOf` casts the position found here.
constexpr std::array<std::string_view, 5> PLACE_NAMES{"face", "chest", "hip", "knee", "ground"};
const std::string REST_POSE = "rest";

Aim headingsOf(const Scope& scope, const YAML::Node& value, double mirror) {
  if (!value.IsSequence() || value.size() < 2 || value.size() > 4) scope.fail("a limb takes [upper, lower] angles");
  // Only the angles change sign: `arm: [20, 10]` in a front view gives -20 and -10 on the left, 20
  // and 10 on the right. Length factors that are left out stay 1.
  Aim aim{.upper = scope.number(value[0]) * mirror, .lower = scope.number(value[1]) * mirror};
  if (value.size() > 2) aim.upperLength = scope.number(value[2]);
  if (value.size() > 3) aim.lowerLength = scope.number(value[3]);
  return aim;
}

Aim placeOf(const Scope& scope, const YAML::Node& value, double mirror) {
  if (!value.IsSequence() || value.size() != 3) scope.fail("a hand takes [x, y], [place, x, y] or free");
  return {.place = static_cast<Aim::Place>(choiceOf(scope, PLACE_NAMES, scope.word(value[0]))),
          .offset = {scope.number(value[1]) * mirror, scope.number(value[2])}};
}

/// Reads "arm", "leg", "hand" and "grip", for both sides or, with L or R after them, for one.
bool readPaired(Stance& stance, const Scope& scope, const std::string& key, const YAML::Node& value, bool profile) {
  const bool both = !key.ends_with('L') && !key.ends_with('R');
  const std::string part = both ? key : key.substr(0, key.size() - 1);
  for (const int arm : {ArmL, ArmR}) {
    if (!both && key.back() != (arm == ArmL ? 'L' : 'R')) continue;
    const double mirror = profile ? 1 : sideOf(arm);
    if (part == "arm") {
      stance.aims[arm] = headingsOf(scope, value, mirror);
    } else if (part == "leg") {
      stance.aims[LegL + arm] = headingsOf(scope, value, mirror);
    } else if (part == "hand") {
      // `arm` writes this slot too, and the whole Aim is replaced, so the later key wins. In a
      // front view `hand: [chest, 5, 0]` gives x -5 on the left and 5 on the right, but `handL`
      // keeps x as written.
      stance.aims[arm] = placeOf(scope, value, both ? mirror : 1);
    } else if (part == "grip") {
      stance.grips[arm] = static_cast<Grip>(choiceOf(scope, GRIP_NAMES, scope.word(value)));
    } else {
      return false;
    }
  }
  return true;
}

/// Lays one view of a pose over the stance, and says whether the pose has that view.
bool readView(Stance& stance, const Scope& scope, const std::string& pose, bool profile) {
  bool found = false;
  forEachInherited(scope, "pose", pose, [&](const std::string& view, const YAML::Node& properties) {
    if (view != "front" && view != "side") scope.fail("pose '" + pose + "' may only have a front and a side");
    if ((view == "side") != profile) return;
    found = true;
    forEachProperty(scope, properties, [&](const std::string& key, const YAML::Node& value) {
      if (!stance.read(scope, key, value, profile)) scope.fail("unknown property '" + key + "' in pose " + pose);
    });
  });
  return found;
}

}  // namespace

bool Stance::read(const Scope& scope, const std::string& key, const YAML::Node& value, bool profile) {
  const auto readPair = [&](Dial first) {
    const Point pair = scope.point(value);
    dials[first] = pair.x;
    dials[first + 1] = pair.y;
  };
  if (const auto dial = indexIn(DIAL_NAMES, key); dial && !key.empty()) {
    dials[*dial] = scope.number(value);
  } else if (key == "nudgeL" || key == "nudgeR") {
    readPair(key == "nudgeL" ? NudgeLX : NudgeRX);
  } else if (key == "gaze") {
    readPair(GazeX);
  } else if (key == "shadow") {
    dials[Shadow] = !isOff(value) && scope.flag(value);
  } else {
    return readPaired(*this, scope, key, value, profile);
  }
  return true;
}

// What counts is whether a slot is set, not its value: a dial set to 0 replaces a 10. An aim is
// taken whole, lengths and `idle` included.
void Stance::overlay(const Stance& other) {
  const auto take = [](auto& own, const auto& others) {
    for (size_t i = 0; i < own.size(); ++i) {
      if (others[i]) own[i] = others[i];
    }
  };
  take(dials, other.dials);
  take(aims, other.aims);
  take(grips, other.grips);
}

Stance Stance::ofPose(const Scope& scope, const std::string& name, View view) {
  bool profile = view == View::Side;
  Stance own;
  // Back is read as front. A pose without the wanted view is read in its other one, and `profile`
  // is flipped to match; if it has neither, `own` stays empty and the rest pose shows.
  if (!readView(own, scope, name, profile)) {
    profile = !profile;
    readView(own, scope, name, profile);
  }
  Stance whole;
  for (int dial = 0; dial < POSE_DIALS; ++dial) whole.dials[dial] = 0;
  whole.dials[Profile] = profile;
  whole.dials[Turn] = profile || view == View::Side;
  whole.grips.fill(Grip::Loose);
  whole.aims.fill(Aim{});
  readView(whole, scope, REST_POSE, profile);
  // Has to stand between the rest pose and the overlay: the named pose's aims arrive with `idle`
  // false, so just the limbs it leaves alone stay idle.
  for (auto& aim : whole.aims) aim->idle = true;
  whole.overlay(own);
  return whole;
}

}  // namespace runtime::rig
