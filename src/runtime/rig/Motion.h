#pragma once

#include <vector>

#include "runtime/Image.h"
#include "runtime/rig/Skeleton.h"

namespace runtime::rig {

/// A cycle of stances that is laid over a pose: its numbers add to the pose's, its limbs take their place.
class Motion {
 public:
  Motion(const Scope& scope, const std::string& name);

  /// Lays the cycle, as it is after `time` frames, over the bearing with a weight from 0 to 1.
  void apply(Bearing& bearing, double time, double weight) const;
  /// Null where the face keeps its own.
  const Image* mouthAt(double time) const;

 private:
  using Cycle = std::vector<Stance>;
  void readCycle(const Scope& scope, View view, const YAML::Node& steps);
  View viewFor(const Bearing& bearing) const;
  double phaseAt(double time) const;

  std::array<Cycle, 3> cycles;
  std::vector<ImagePtr> mouths;
  double period = 24;
  /// Leaves alone the arms that the pose has a use for.
  bool polite = false;
};

}  // namespace runtime::rig
