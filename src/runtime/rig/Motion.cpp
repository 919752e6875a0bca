/*
 * Reads a motion as cycles of stances, one per view, and lays the fitting cycle over a bearing.
 * Reading completes the steps, so that a dial or limb set in one step is set in all steps of that
 * cycle, and apply() relies on this when it looks at neighbouring steps. Dials are added to the
 * bearing at once, while aims are appended to each limb's list, which the skeleton later blends in
 * order.
 */
#include "runtime/rig/Motion.h"

#include "runtime/rig/CastData.h"
#include "runtime/rig/Plane.h"

namespace runtime::rig {
namespace {

// An index here is cast to View and so has to follow the order of that enum.
constexpr std::array<std::string_view, 3> CYCLE_NAMES{"front", "side", "back"};

/// A Catmull-Rom curve between b and c, so that a cycle passes through its steps without halting at them.
double through(double a, double b, double c, double d, double t) {
  // Gives b at t = 0 and c at t = 1, while a and d only shape the slope. For 0, 0, 10, 10 the
  // middle is 5.
  return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2;
}

}  // namespace

Motion::Motion(const Scope& outer, const std::string& name) {
  const Scope scope = outer.inside("motion " + name);
  forEachInherited(outer, "motion", name, [&](const std::string& key, const YAML::Node& value) {
    if (key == "period") {
      period = scope.number(value);
      if (period <= 0) scope.fail("a period must be above 0");
    } else if (key == "polite") {
      polite = scope.flag(value);
    } else if (key == "mouths") {
      mouths.clear();
      for (const auto& mouth : wordsOf(scope, value)) {
        mouths.push_back(mouth == "own" ? nullptr : slotDrawing(scope, "mouth", mouth));
      }
    } else if (key == "any") {
      for (const View view : {View::Front, View::Side}) readCycle(scope, view, value);
    } else {
      readCycle(scope, static_cast<View>(choiceOf(scope, CYCLE_NAMES, key)), value);
    }
  });
}

void Motion::readCycle(const Scope& scope, View view, const YAML::Node& steps) {
  if (!steps.IsSequence()) scope.fail("a cycle is a list of steps");
  Cycle& cycle = cycles[static_cast<int>(view)];
  cycle.clear();
  // One stance runs through all steps, so that after the loop it holds the last value of
  // everything named.
  Stance stance;
  for (const auto& step : steps) {
    forEachProperty(scope, step, [&](const std::string& key, const YAML::Node& value) {
      if (!stance.read(scope, key, value, view == View::Side)) scope.fail("unknown property '" + key + "'");
    });
    cycle.push_back(stance);
  }
  // What a step does not name stays as it was, also across the end of the cycle.
  for (Stance& step : cycle) {
    // A dial first named in step 3 of 4 thus reaches steps 1 and 2 with the value it has at the
    // end.
    Stance whole = stance;
    whole.overlay(step);
    step = whole;
  }
}

View Motion::viewFor(const Bearing& bearing) const {
  const auto has = [&](View view) { return !cycles[static_cast<int>(view)].empty(); };
  if (bearing.back && has(View::Back)) return View::Back;
  // Without any cycle this answers Front, and apply() then finds it empty and returns.
  return has(View::Side) && (bearing.dials[Profile] > 0.5 || !has(View::Front)) ? View::Side : View::Front;
}

double Motion::phaseAt(double time) const {
  // Exact, so that a step of the cycle comes round again as the very same pose.
  const double within = std::fmod(time, period);
  // With a period of 24, time -6 becomes 18 and the phase 0.75. Rounding can yield exactly 1,
  // which the modulo in apply() and mouthAt() takes back to the start.
  return (within < 0 ? within + period : within) / period;
}

void Motion::apply(Bearing& bearing, double time, double weight) const {
  const View view = viewFor(bearing);
  const Cycle& cycle = cycles[static_cast<int>(view)];
  if (cycle.empty()) return;
  const double position = phaseAt(time) * cycle.size();
  const double t = position - std::floor(position);
  const auto step = [&](int ahead) -> const Stance& {
    // Adding the size first keeps the step before the first one in range: 0 + 4 - 1 is step 3 of
    // 4.
    return cycle[(static_cast<size_t>(position) + cycle.size() + ahead) % cycle.size()];
  };
  const auto curve = [&](auto of) { return through(of(step(-1)), of(step(0)), of(step(1)), of(step(2)), t); };

  if (view == View::Side && bearing.dials[Profile] <= 0.5) {
    for (const Dial dial : {Profile, Turn}) bearing.dials[dial] = mix(bearing.dials[dial], 1, weight);
  }
  for (int dial = 0; dial < DialCount; ++dial) {
    if (step(0).dials[dial]) bearing.dials[dial] += weight * curve([&](const Stance& s) { return *s.dials[dial]; });
  }
  for (int limb = 0; limb < LimbCount; ++limb) {
    auto& aims = bearing.aims[limb];
    // The last aim in the list decides whether an arm is busy, so the list must not be empty here.
    if (!step(0).aims[limb] || (polite && isArm(limb) && !aims.back().aim.idle)) continue;
    Aim aim = *step(0).aims[limb];
    if (aim.place == Aim::Place::Nowhere && step(1).aims[limb]->place == aim.place) {
      for (const auto part : {&Aim::upper, &Aim::lower, &Aim::upperLength, &Aim::lowerLength}) {
        aim.*part = curve([&](const Stance& s) { return *s.aims[limb].*part; });
      }
      aims.push_back({aim, weight});
    } else {
      // Aims at a place have no headings to put on a curve, so the next aim is blended over the
      // present one, at half the weight when t is 0.5.
      aims.push_back({aim, weight});
      aims.push_back({*step(1).aims[limb], weight * ramp(t, 0, 1)});
    }
    // Grips cannot be mixed and switch once the motion outweighs the pose.
    if (isArm(limb) && weight > 0.5 && step(0).grips[limb]) bearing.grips[limb] = *step(0).grips[limb];
  }
}

const Image* Motion::mouthAt(double time) const {
  return mouths.empty() ? nullptr : mouths[static_cast<size_t>(phaseAt(time) * mouths.size()) % mouths.size()].get();
}

}  // namespace runtime::rig
