#pragma once

#include "runtime/rig/Brush.h"
#include "runtime/rig/Looks.h"

namespace runtime::rig {

/// Paints limbs, torso and clothes over a skeleton, one part at a call.
class BodyPainter {
 public:
  BodyPainter(Brush& with, const Skeleton& bones, const Costume& worn, bool fromBehind)
      : brush(with), skeleton(bones), costume(worn), back(fromBehind) {}

  static Rect shadowArea(const Skeleton& skeleton);
  void shadow();
  /// The outline round a shoulder. It goes under the torso, so that arm and torso share one silhouette.
  void shoulder(int arm);
  void arm(int arm);
  /// Again, over what lies between it and the upper arm.
  void forearm(int arm);
  /// From `start` units below the hip, with the foot.
  void leg(int leg, double start);
  void pelvis();
  /// Joins a leg painted after the pelvis to it.
  void groin(int leg);
  void skirt();
  void neck();
  void torso();

 private:
  double halfWidthAt(double t) const;
  /// `u` runs from -1 at the torso's left edge to 1 at its right.
  Point onTorso(double t, double u) const;
  std::vector<Point> patch(double fromT, double toT, double fromU, double toU) const;
  std::vector<Point> torsoShape() const;
  void decorate();
  void armFrom(const Hose& hose, double start);
  void cloth(const Hose& hose, double from, double to, double width, Color color);
  double hem() const;
  double shoulderLine() const;
  double sleeveWidth() const;
  double trouserWidth() const;
  Color sleeveColor() const;

  Brush& brush;
  const Skeleton& skeleton;
  const Costume& costume;
  bool back;
};

}  // namespace runtime::rig
