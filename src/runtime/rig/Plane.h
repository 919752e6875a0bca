#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/Geometry.h"

namespace runtime::rig {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

/// Limbs are aimed by heading: 0 is down, 90 is right, 180 is up.
inline Point heading(double degrees) {
  return {std::sin(degrees * RADIANS_PER_DEGREE), std::cos(degrees * RADIANS_PER_DEGREE)};
}
inline double headingOf(Point v) { return std::atan2(v.x, v.y) / RADIANS_PER_DEGREE; }
/// Straight up, turned clockwise.
inline Point upward(double degrees) { return heading(180 - degrees); }
inline double leanOf(Point v) { return std::atan2(v.x, -v.y) / RADIANS_PER_DEGREE; }
/// The same angle within half a turn of `centre`.
inline double around(double degrees, double centre) { return centre + std::remainder(degrees - centre, 360); }

/// Drawings turn in steps, so that their remembered pixels can be used again.
inline double stepped(double degrees, double step) { return step * std::round(degrees / step); }

inline double length(Point v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
inline Point unit(Point v) { return v == Point{} ? Point{0, 1} : v * (1 / length(v)); }
/// A quarter turn clockwise.
inline Point across(Point v) { return {-v.y, v.x}; }

inline double mix(double a, double b, double t) { return a + (b - a) * t; }
inline Point mix(Point a, Point b, double t) { return a + (b - a) * t; }
inline Color mix(Color a, Color b, double t) {
  return {mix(a.red, b.red, t), mix(a.green, b.green, t), mix(a.blue, b.blue, t), mix(a.alpha, b.alpha, t)};
}
inline Point curveAt(Point from, Point control, Point to, double t) {
  return mix(mix(from, control, t), mix(control, to, t), t);
}
/// Rises smoothly from 0 at `low` to 1 at `high`.
inline double ramp(double value, double low, double high) {
  const double t = std::clamp((value - low) / (high - low), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

}  // namespace runtime::rig
