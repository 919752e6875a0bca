#pragma once

#include <vector>

#include "runtime/rig/Stance.h"

namespace runtime::rig {

/// A body's measures.
struct Build {
  /// From the ground to the hip, from there to the neck, and from the shoulder to the palm.
  double legs = 80, torso = 80, arms = 70;
  /// The width of the torso and of an arm, and how far the belly stands out on each side.
  double width = 60, limb = 15, belly = 0;
  double head = 1;
};

/// The points that a key can put somewhere. The first eight go by limb: its end, then its joint.
enum PinId { PinEnd = 0, PinJoint = LimbCount, PinHip = 2 * LimbCount, PinHead, PinSeat, PinCount };

/// All that is asked of a body at one moment.
struct Bearing {
  struct WeightedAim {
    Aim aim;
    double weight;
  };
  struct Pin {
    Point at;
    double weight = 0;
  };

  Dials dials{};
  /// Each is blended into the result of those before it.
  std::array<std::vector<WeightedAim>, LimbCount> aims;
  std::array<Pin, PinCount> pins;
  std::array<Grip, 2> grips{};
  bool back = false;
};

struct Limb {
  Point root, joint, end;
};

/// Where the parts of a body are, in the figure's coordinates.
class Skeleton {
 public:
  Skeleton(const Build& build, const Bearing& bearing);

  static constexpr double HEAD_RADIUS = 50;
  /// How far the face moves across the head when it is turned fully.
  static constexpr double FACE_TRAVEL = 14;

  /// Upright along the spine, from 0 at the hip to 1 at the neck.
  Matrix spine(double t) const;
  double spineLength() const;
  /// Round the centre of the head.
  Matrix head() const;
  /// Like head(), but going with the eyes and mouth as the head turns and nods.
  Matrix face() const;
  /// Round the palm, with the fingers up.
  Matrix hand(int arm) const;
  /// Round the ankle, with the toes to the right.
  Matrix foot(int leg) const;
  /// Not when the shin points straight away from the viewer, as in kneeling.
  bool showsFoot(int leg) const;
  /// How far up the spine the chest is.
  double chestShare() const;

  Dials dials;
  std::array<Limb, LimbCount> limbs;
  Point hip, waist, neck, headCentre;
  double headAngle = 0, headScale, halfWidth, belly, armWidth, legWidth;

 private:
  void standOnGround(const Build& build, const Bearing& bearing);
  void placeHip(const Build& build, const Bearing& bearing);
  void placeHead(const Bearing::Pin& pin);
  void placeArm(int arm, double reach, const Bearing& bearing);
  void applyPins(int limb, double reach, const Bearing& bearing);
  Limb aimed(int limb, Point root, double reach, const Bearing& bearing) const;
  Limb reaching(int limb, Point root, Point goal, double reach) const;
  Point placeFor(int arm, Point shoulder, const Aim& aim) const;
  Point chinToCentre() const;
  double outward(int limb) const;
};

}  // namespace runtime::rig
