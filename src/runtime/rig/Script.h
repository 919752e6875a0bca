#pragma once

#include <limits>

#include "runtime/rig/Face.h"
#include "runtime/rig/Figure.h"
#include "runtime/rig/Motion.h"
#include "runtime/rig/Person.h"
#include "runtime/rig/Track.h"

namespace runtime::rig {

/// A performance as tracks of values.
class Script : public Performance {
 public:
  Script(const Scope& scope, const std::string& personName, const std::vector<Direction>& directions);

  std::unique_ptr<Posture> at(int frame, int clock) const override;

 private:
  class Reader;

  /// A motion and the frames on which it plays. It gains and loses its weight over `easeIn` and `easeOut` frames.
  struct Stint {
    Motion motion;
    int from = 1, to = std::numeric_limits<int>::max();
    double easeIn = 0, easeOut = 0;
    /// Begun by a key of one frame. Its easing goes on while the clip rests, since it may rest on that very frame.
    bool lasting = false;
  };
  struct PinTrack {
    Track<Point> at;
    Track<double> weight;
  };

  Bearing bearingAt(int frame) const;
  /// How far a motion that began on `from` has got, at the speeds it has had since.
  double motionTime(int from, int frame, int overtime) const;

  Person person;
  /// Keeps people from breathing and blinking in step.
  int rhythm = 0;
  std::array<Track<double>, DialCount> dials;
  std::array<Track<Aim>, LimbCount> aims;
  std::array<Track<Grip>, 2> grips;
  std::array<PinTrack, PinCount> pins;
  Track<bool> back;
  Track<Extent> extent;
  Track<Face> faces;
  Track<Costume> costumes;
  std::vector<Stint> stints;
};

}  // namespace runtime::rig
