/*
 * Turns keyed directions into tracks, and a frame of those tracks into a figure. A Reader goes
 * through the directions once, in order of their frames, carrying pose, pins, face, looks and
 * playing motions from key to key, and writes what changes into the script. Afterwards at()
 * samples the tracks, lays the active motions over the bearing in the order they were added, then
 * adds breath, blinks and stoop and hands everything to a Figure.
 */
#include "runtime/rig/Script.h"

#include <map>

#include "runtime/rig/CastData.h"
#include "runtime/rig/Plane.h"

namespace runtime::rig {
namespace {

constexpr std::array<std::string_view, PinCount> PIN_NAMES{"handL", "handR", "footL", "footR", "elbowL", "elbowR",
                                                           "kneeL", "kneeR", "hip",   "head",  "seat"};
constexpr std::array<std::string_view, 3> VIEW_NAMES{"front", "side", "back"};
constexpr std::array<std::string_view, 5> EXTENT_NAMES{"all", "head", "upper", "body", "legs"};
constexpr int MOTION_EASE = 4;
/// Every shade of a changing skin needs drawings of its own.
constexpr int MOST_SKIN_SHADES = 8;
// Counted on the clock given to at(). A person's rhythm lengthens the breath by up to 15 and
// shifts the blinks.
constexpr int BREATH_PERIOD = 64, BLINK_PERIOD = 89, BLINK_LENGTH = 3;
constexpr double BREATH_DEPTH = 2.2;

// The frame on which values that cannot be blended switch over: 13 for a span from 10 to 15, and
// 10 for a span of frame 10 alone.
int middleOf(const Span& span) { return (span.from + span.to + 1) / 2; }

}  // namespace

/// Turns directions into keys, keeping what it needs to know of the earlier ones.
class Script::Reader {
 public:
  // Gives the tracks a value at frame 0 for whatever the first direction leaves out. Aims get none
  // here, as the first read() takes them from the pose.
  Reader(Script& target, const Scope& where) : script(target), scope(where), looks(target.person.looks) {
    face.eyeStyle = script.person.eyeStyle;
    face.show(scope, script.person.face);
    script.faces.set(0, face);
    script.back.set(0, false);
    script.extent.set(0, Extent::All);
    for (int dial = 0; dial < DialCount; ++dial) {
      // Dials that multiply, such as Legs and Speed, have to rest at 1, while those that add rest
      // at 0.
      script.dials[dial].set(0, (dial >= Legs && dial <= Girth) || dial == Shadow || dial == Speed);
    }
    for (auto& pin : script.pins) {
      pin.at.set(0, {});
      pin.weight.set(0, 0);
    }
  }

  void read(const Direction& direction, bool first) {
    // The first direction describes the starting state, so its values hold from frame 0 and do not
    // travel there over a span.
    span = first ? Span{0, 0} : direction.span;
    change = {};
    const Looks before = looks;
    // The first direction counts as posed and dressed even if it names neither, so that aims and a
    // costume exist from the start.
    bool posed = first, faced = false, dressed = first;
    // These replace a whole set of values, so they come before the properties that change single ones.
    forEachProperty(scope, direction.values, [&](const std::string& key, const YAML::Node& value) {
      if (key == "pose") {
        pose = scope.word(value);
        // A new pose drops earlier adjustments and pins. A new view keeps both, as the same pose
        // is just seen from elsewhere.
        adjustments = {};
        for (int pin = 0; pin < PinCount; ++pin) release(pin);
        posed = true;
      } else if (key == "view") {
        view = static_cast<View>(choiceOf(scope, VIEW_NAMES, scope.word(value)));
        script.back.set(middleOf(span), view == View::Back);
        posed = true;
      } else if (key == "face") {
        face.show(scope, scope.word(value));
        faced = true;
      }
    });
    if (posed) {
      posture = Stance::ofPose(scope, pose, view);
      // The whole pose is written again with the earlier adjustments on top, so an arm raised by a
      // former key stays raised when the view changes.
      change = posture;
      change.overlay(adjustments);
    }
    forEachProperty(scope, direction.values, [&](const std::string& key, const YAML::Node& value) {
      // The order of the readers settles who gets a key that more than one would accept.
      if (key == "pose" || key == "view" || key == "face" || readPin(key, value) || readStance(key, value)) return;
      if (key == "motion") {
        readMotions(value);
      } else if (key == "only") {
        script.extent.set(span.from, static_cast<Extent>(choiceOf(scope, EXTENT_NAMES, scope.word(value))));
      } else if (face.read(scope, key, value)) {
        faced = true;
      } else if (readLooks(key, value)) {
        dressed = true;
      } else {
        scope.fail("unknown property '" + key + "'");
      }
    });
    addChange();
    if (faced) script.faces.set(span.from, face);
    if (dressed) addCostume(before);
  }

 private:
  bool readStance(const std::string& key, const YAML::Node& value) {
    Stance own;
    // Relies on a posture having been set, which the first direction ensures, and on that posture
    // naming Profile.
    if (!own.read(scope, key, value, *posture.dials[Profile] > 0.5)) return false;
    for (int limb = 0; limb < LimbCount; ++limb) {
      // A newly aimed limb lets go of its pin, which would otherwise keep pulling the hand or foot
      // to the old point.
      if (own.aims[limb]) release(PinEnd + limb);
    }
    change.overlay(own);
    // Dials from POSE_DIALS on are not kept as adjustments, so a later pose or view does not write
    // them again. Their tracks simply hold the last value.
    std::fill(own.dials.begin() + POSE_DIALS, own.dials.end(), std::nullopt);
    adjustments.overlay(own);
    return true;
  }

  bool readPin(const std::string& key, const YAML::Node& value) {
    const auto pin = indexIn(PIN_NAMES, key);
    // A hand with a list of three is not a pin and is passed on to readStance().
    if (!pin || (*pin <= ArmR && value.IsSequence() && value.size() == 3)) return false;
    if (value.IsScalar() && value.Scalar() == "free") {
      // Freeing a hand or foot also frees its elbow or knee and returns the limb to the aim of the
      // pose, forgetting what keys had changed of it.
      release(*pin);
      if (*pin < LimbCount) {
        adjustments.aims[*pin].reset();
        change.aims[*pin] = posture.aims[*pin];
        release(PinJoint + *pin);
      }
      return true;
    }
    const Point point = *pin == PinSeat ? Point{0, scope.number(value)} : scope.point(value);
    PinTrack& track = script.pins[*pin];
    // A point that was free has nowhere to travel from: its weight alone takes the body there.
    track.at.add(track.weight.blendedAt(span.from) == 0 ? Span{span.from, span.from} : span, point);
    pinned[*pin] = true;
    return true;
  }

  void release(int pin) { pinned[pin] = false; }

  // Handles "own", which goes back to the person's own look, and leaves the rest to Looks::read.
  // For an outfit it resets everything, hair included, but keeps the present skin.
  bool readLooks(const std::string& key, const YAML::Node& value) {
    const bool own = value.IsScalar() && value.Scalar() == "own";
    if (own && key == "skin") {
      looks.paints[Skin] = script.person.looks.paints[Skin];
    } else if (own && key == "outfit") {
      const auto skin = looks.paints[Skin];
      looks = script.person.looks;
      looks.paints[Skin] = skin;
    } else {
      return looks.read(scope, key, value);
    }
    return true;
  }

  void readMotions(const YAML::Node& value) {
    const auto names = wordsOf(scope, value);
    if (span.to > span.from && !names.empty()) {
      // Half the span is the limit, so that easing in and out do not overlap: frames 10 to 14 get
      // 2 each. Such a stint ends with its key and leaves the lasting ones playing.
      const double ease = std::min<double>(MOTION_EASE, (span.to - span.from) / 2.0);
      for (const auto& name : names) {
        script.stints.push_back({Motion(scope, name), span.from, span.to, span.from > 1 ? ease : 0, ease});
      }
      return;
    }
    // Changes that follow closely are separate pictures, as in a clip of poses, and are not eased.
    const double ease = span.from - lastMotionChange > MOTION_EASE ? MOTION_EASE : 0;
    // This starts at 1 and a key at frame 0 counts as frame 1, so motions of the first direction
    // begin at full weight.
    lastMotionChange = std::max(span.from, 1);
    // Motions that are no longer named get an end, after an ease at least as long as the key's
    // span. With no ease they stop on the key's first frame.
    std::erase_if(lasting, [&](const auto& playing) {
      if (std::ranges::count(names, playing.first)) return false;
      Stint& stint = script.stints[playing.second];
      stint.easeOut = std::max<double>(ease, span.to - span.from);
      stint.to = span.from + static_cast<int>(stint.easeOut);
      return true;
    });
    for (const auto& name : names) {
      // A motion that is already playing is left alone and does not start its cycle again. Indices
      // are kept because references into the vector would not survive its growth.
      if (!lasting.emplace(name, script.stints.size()).second) continue;
      script.stints.push_back(
          {.motion = Motion(scope, name), .from = lastMotionChange, .easeIn = ease, .lasting = true});
    }
  }

  void addChange() {
    for (int dial = 0; dial < DialCount; ++dial) {
      if (change.dials[dial]) script.dials[dial].add(span, *change.dials[dial]);
    }
    for (int limb = 0; limb < LimbCount; ++limb) {
      if (change.aims[limb]) script.aims[limb].add(span, *change.aims[limb]);
      if (isArm(limb) && change.grips[limb]) script.grips[limb].set(middleOf(span), *change.grips[limb]);
    }
    for (int pin = 0; pin < PinCount; ++pin) {
      auto& weight = script.pins[pin].weight;
      // The weight gets a key only when the pin is taken or let go, and then moves between 0 and 1
      // over the span.
      if (weight.last() != pinned[pin]) weight.add(span, pinned[pin]);
    }
  }

  // Costumes switch and do not blend, so a change of skin is spread over several of them. From
  // frame 10 to 30 there are 8 shades. The one numbered 3 starts on frame 17 with 3/8 of the new
  // colour, and the final costume comes on frame 30. Other changes of looks show from the first
  // shade.
  void addCostume(const Looks& before) {
    const int frames = span.to - span.from;
    const int shades = before.paints[Skin] == looks.paints[Skin] ? 0 : std::min(frames, MOST_SKIN_SHADES);
    for (int shade = 0; shade < shades; ++shade) {
      Looks between = looks;
      between.paints[Skin] = mix(before.paint(Skin), looks.paint(Skin), 1.0 * shade / shades);
      script.costumes.set(span.from + frames * shade / shades, Costume(scope, between));
    }
    script.costumes.set(shades > 0 ? span.to : span.from, Costume(scope, looks));
  }

  Script& script;
  const Scope& scope;
  Span span;
  std::string pose = "stand";
  View view = View::Front;
  /// The pose in the view, what keys have changed of it since, and what the present key changes.
  Stance posture, adjustments, change;
  // Where the weight of each pin should be heading. addChange() compares it with the track.
  std::array<bool, PinCount> pinned{};
  Face face;
  Looks looks;
  /// The stints, by motion, that play until another motion is asked for.
  std::map<std::string, size_t> lasting;
  int lastMotionChange = 1;
};

Script::Script(const Scope& scope, const std::string& personName, const std::vector<Direction>& directions)
    : person(scope, personName) {
  // Derived from the name, so a person keeps the same rhythm in every performance. It lies between
  // 0 and 82, which puts the first blink at clock 4 or later.
  for (const unsigned char letter : personName) rhythm = (rhythm * 31 + letter) % (BLINK_PERIOD - 2 * BLINK_LENGTH);
  Reader reader(*this, scope);
  // The first direction is told by its address, so the loop must not copy.
  for (const Direction& direction : directions) reader.read(direction, &direction == &directions.front());
}

Bearing Script::bearingAt(int frame) const {
  Bearing bearing;
  for (int dial = 0; dial < DialCount; ++dial) bearing.dials[dial] = dials[dial].blendedAt(frame);
  for (int limb = 0; limb < LimbCount; ++limb) {
    aims[limb].visit(frame, [&](const Aim& aim, double weight) { bearing.aims[limb].push_back({aim, weight}); });
    if (isArm(limb)) bearing.grips[limb] = grips[limb].at(frame);
  }
  for (int pin = 0; pin < PinCount; ++pin) {
    bearing.pins[pin] = {pins[pin].at.blendedAt(frame), pins[pin].weight.blendedAt(frame)};
  }
  bearing.back = back.at(frame);
  return bearing;
}

// Adds up the speed of each frame passed, so that a change of speed alters the pace from there on
// without a jump. Two frames at 1 and two at 0.5 make 3. Overtime runs at the speed of the present
// frame.
double Script::motionTime(int from, int frame, int overtime) const {
  double time = overtime * dials[Speed].blendedAt(frame);
  for (int passed = from; passed < frame; ++passed) time += dials[Speed].blendedAt(passed);
  return time;
}

std::unique_ptr<Posture> Script::at(int frame, int clock) const {
  Bearing bearing = bearingAt(frame);
  const Face& face = faces.at(frame);
  Expression expression{face.eyes.get(), face.brows.get(), face.mouth.get(), &face.extras};

  // Zero while the clock keeps step with the frame, and growing once the clip rests or loops.
  const int overtime = std::max(clock - (frame - 1), 0);
  for (const Stint& stint : stints) {
    if (frame < stint.from || frame >= stint.to) continue;
    // Lets a lasting motion go on easing while the frame stands still: begun on frame 10 with an
    // ease of 4, it has half its weight there after 2 counts of overtime.
    const int late = stint.lasting ? std::min(overtime, MOTION_EASE) : 0;
    const bool ending = stint.easeOut > 0 && frame >= stint.to - stint.easeOut;
    const double weight = (stint.easeIn > 0 ? ramp(frame + late - stint.from, 0, stint.easeIn) : 1) *
                          (ending ? ramp(stint.to - frame - late, 0, stint.easeOut) : 1);
    if (weight == 0) continue;
    const double time = motionTime(stint.from, frame, overtime);
    stint.motion.apply(bearing, time, weight);
    // Mouths are not weighted: the last active stint that has one wins.
    if (const Image* mouth = stint.motion.mouthAt(time)) expression.mouth = mouth;
  }

  // Neither shows on the first frame, which is all that a still picture has.
  if (bearing.dials[Speed] != 0) {
    // Out and in alike, so that each pose of a breath comes round again exactly, twice a breath.
    const int period = BREATH_PERIOD + rhythm % 16, phase = (clock % period + period) % period;
    // Runs from 0 to 1 and back within a period. The Torso dial is a factor, so dividing by the
    // torso's length makes each body rise by the same BREATH_DEPTH.
    const double breath = (1 - heading(360.0 * std::min(phase, period - phase) / period).y) / 2;
    bearing.dials[Torso] += breath * BREATH_DEPTH / person.build.torso;
    if (face.blinkingEyes && (clock + rhythm) % BLINK_PERIOD >= BLINK_PERIOD - BLINK_LENGTH) {
      expression.eyes = face.blinkingEyes.get();
    }
  }
  // Bend and Tilt cancel out in the head's angle, so the back stoops while the face stays level,
  // and only as far as the body is in profile.
  bearing.dials[Bend] += person.stoop * bearing.dials[Profile];
  bearing.dials[Tilt] -= person.stoop * bearing.dials[Profile];
  return std::make_unique<Figure>(person.build, bearing, costumes.at(frame), expression, extent.at(frame));
}

std::shared_ptr<const Performance> Performance::parse(const Scope& scope, const std::string& person,
                                                      const std::vector<Direction>& directions) {
  return std::make_shared<Script>(scope, person, directions);
}

int Performance::anchorNamed(const Scope& scope, const std::string& name) {
  return choiceOf(scope, ANCHOR_NAMES, name);
}

}  // namespace runtime::rig
