/*
 * Turns the share of time that has passed into the share of a change that is done, along the curve
 * chosen by the key.
 */
#include "runtime/art/Key.h"

#include <cmath>
#include <numbers>

namespace runtime {

namespace {

// Pieces of one parabola that meet at 1: at t = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1, the
// second 0.25 + 0.75 = 1.
double bounce(double t) {
  const auto hop = [&](double middle, double floor) { return 7.5625 * std::pow(t - middle / 2.75, 2) + floor; };
  return t < 1 / 2.75     ? hop(0, 0)
         : t < 2 / 2.75   ? hop(1.5, 0.75)
         : t < 2.5 / 2.75 ? hop(2.25, 0.9375)
                          : hop(2.625, 0.984375);
}

}  // namespace

double eased(Ease ease, double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Smooth:
      return t * t * (3 - 2 * t);
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - std::pow(1 - t, 2.5);
    case Ease::Back:
      // Overshoots before it settles: t = 0.5 gives 1 - 0.3375 + 0.425 = 1.0875.
      return 1 + 2.7 * std::pow(t - 1, 3) + 1.7 * std::pow(t - 1, 2);
    case Ease::Bounce:
      return bounce(t);
    case Ease::Elastic:
      return 1 - std::pow(2, -7 * t) * std::cos(t * 4.5 * std::numbers::pi);
    case Ease::Linear:
      break;
  }
  return t;
}

}  // namespace runtime
