#pragma once

#include <array>
#include <optional>
#include <string>

#include "runtime/Geometry.h"

namespace YAML {
class Node;
}
namespace runtime {
class Scope;
}

namespace runtime::rig {

/// The numbers that shape a figure. A pose resets those before `Legs`; the others stay until they are keyed.
// clang-format off
enum Dial {
  Lean, Bend, Tilt, Roll, Lift, Shift, Shrug, Toes, Nod, Turn, WristL, WristR, TuckL, TuckR,
  NudgeLX, NudgeLY, NudgeRX, NudgeRY, Profile,
  Legs, Arms, Torso, HeadScale, Girth, Neck, GazeX, GazeY, Shadow, Speed, DialCount
};
// clang-format on
constexpr int POSE_DIALS = Legs;
using Dials = std::array<double, DialCount>;

enum LimbId { ArmL, ArmR, LegL, LegR, LimbCount };
constexpr bool isArm(int limb) { return limb <= ArmR; }
/// -1 for the limbs on the left of the screen, 1 for those on the right.
constexpr double sideOf(int limb) { return limb % 2 == 0 ? -1 : 1; }

enum class Grip { Loose, Fist, Open, Flat, Point, Peace, Thumb, Count };
constexpr std::array<std::string_view, 7> GRIP_NAMES{"loose", "fist", "open", "flat", "point", "peace", "thumb"};

enum class View { Front, Side, Back };

/// How a limb lies, in terms that fit any body: two headings, or a place on the body for the hand.
struct Aim {
  enum class Place { Face, Chest, Hip, Knee, Ground, Nowhere };
  Place place = Place::Nowhere;
  Point offset;
  double upper = 0, lower = 0;
  /// Factors of the two lengths, below 1 for a part that points at the viewer.
  double upperLength = 1, lowerLength = 1;
  /// The pose has no use for the limb, so a motion may swing it.
  bool idle = false;
};

/// A pose, a step of a motion, or what a key changes of a pose: only what is set counts.
struct Stance {
  std::array<std::optional<double>, DialCount> dials;
  std::array<std::optional<Aim>, LimbCount> aims;
  std::array<std::optional<Grip>, 2> grips;

  /// False if the key is none of a stance's. Left limbs are mirrored unless the body is seen in `profile`.
  bool read(const Scope& scope, const std::string& key, const YAML::Node& value, bool profile);
  void overlay(const Stance& other);

  /// The whole of a named pose as it is seen in a view; a pose that exists in one view only keeps that.
  static Stance ofPose(const Scope& scope, const std::string& name, View view);
};

}  // namespace runtime::rig
