/*
 * Works out where the joints of a body are, from its build and a bearing. The torso and the aimed
 * legs are first set around a hip at the origin and raised until the lowest point touches the
 * ground at y = 0, with y growing downwards. Seat, hip pin, head, leg pins and arms follow in that
 * order, as each builds on what was placed before. Limbs are blended as headings and lengths, also
 * when they reach for a point. The matrices at the end only read the finished joints.
 */
#include "runtime/rig/Skeleton.h"

#include "runtime/rig/Plane.h"

namespace runtime::rig {
namespace {

// Legs are worked out down to the ankle, so this is taken off their length and off the height of a
// pinned foot.
constexpr double ANKLE_HEIGHT = 15;
constexpr double FOOT_LENGTH = 24;
constexpr double PALM_RADIUS = 11;
constexpr double CHIN_TO_CENTRE = 43;
constexpr double SHOULDER_DROP = 17;
/// A raised arm is at least this long, so that a child's hand clears its big head.
constexpr double SHORTEST_RAISED_ARM = 114;
/// Degrees by which a hanging arm stands off, times its length.
constexpr double SPLAY = 760;
/// A bent limb shortens a little, as rubber would, and so keeps its elbow or knee nearer the body.
constexpr double ARM_BULGE = 0.8, LEG_BULGE = 0.95;

/// A limb as two headings and lengths, the form in which it swings when it is blended.
struct Swing {
  double upper, lower, upperLength, lowerLength;

  Limb from(Point root) const {
    const Point joint = root + heading(upper) * upperLength;
    return {root, joint, joint + heading(lower) * lowerLength};
  }
  Swing towards(const Swing& other, double t) const {
    // From one tight fold to the opposite one, the forearm goes past the upper arm and not out and round.
    const bool folded = std::abs(lower - upper) > 90 && std::abs(other.lower - other.upper) > 90;
    // From a forearm at 150 to one at -150, both with the upper arm at 0, the goal becomes 210.
    // The forearm then turns 60 degrees through the fold, not 300 the other way.
    const double goal = folded ? other.upper + around(other.lower - other.upper, lower - upper) : other.lower;
    const double newUpper = mix(upper, other.upper, t);
    // Keeping the lower heading within half a turn of the upper stops full turns from piling up
    // over several blends.
    return {newUpper, around(mix(lower, goal, t), newUpper), mix(upperLength, other.upperLength, t),
            mix(lowerLength, other.lowerLength, t)};
  }
};

Swing swingOf(const Limb& limb, double outward) {
  const Point first = limb.joint - limb.root, second = limb.end - limb.joint;
  // Centres the headings on the limb's own side. With outward at 1 they run from -130 to 230, so
  // an arm raised a little past upright reads 200 and not -160, and does not swing round through
  // the bottom.
  const double upper = around(headingOf(first), 50 * outward);
  return {upper, around(headingOf(second), upper), length(first), length(second)};
}

double legReach(const Build& build, const Dials& dials) {
  // At least 1, so that a small Legs dial never gives a negative length.
  return std::max(build.legs * dials[Legs] - ANKLE_HEIGHT, 1.0);
}

}  // namespace

// The sizes build on each other, so the class has to declare dials before them and armWidth before
// legWidth. Girth counts only half for limbs: at 1.4 they are 1.2 times as thick. Legs were
// already aimed by standOnGround() and only need their pins here, while arms come last because
// they may aim at the face, chest or knee.
Skeleton::Skeleton(const Build& build, const Bearing& bearing)
    : dials(bearing.dials),
      headScale(build.head * dials[HeadScale]),
      halfWidth(build.width / 2 * dials[Girth] * mix(1, 0.92, dials[Profile])),
      belly(build.belly + std::max(dials[Girth] - 1, 0.0) * build.width / 4),
      armWidth(build.limb * mix(1, dials[Girth], 0.5)),
      legWidth(armWidth * 1.16) {
  standOnGround(build, bearing);
  placeHip(build, bearing);
  placeHead(bearing.pins[PinHead]);
  for (const int leg : {LegL, LegR}) applyPins(leg, legReach(build, dials), bearing);
  for (const int arm : {ArmL, ArmR}) placeArm(arm, build.arms * dials[Arms], bearing);
}

void Skeleton::standOnGround(const Build& build, const Bearing& bearing) {
  const double half = std::max(build.torso * dials[Torso], 1.0) / 2, lean = dials[Lean] + dials[Roll];
  waist = upward(lean) * half;
  // The spine is two equal halves, and Bend turns only the upper one.
  neck = waist + upward(lean + dials[Bend]) * half;
  headAngle = lean + dials[Bend] + dials[Tilt];

  // 0 for an upright body and 1 for one lying flat, whose side then decides how high the hip is.
  const double lying = std::abs(upward(lean).x);
  double lowest = std::max(mix(legWidth, halfWidth, lying * lying), neck.y + halfWidth);
  for (const int leg : {LegL, LegR}) {
    const double spread = mix(sideOf(leg) * 0.48, sideOf(leg) * -0.1, dials[Profile]) * halfWidth;
    const Point root = across(upward(dials[Roll])) * spread;
    limbs[leg] = aimed(leg, root, legReach(build, dials), bearing);
    // Toes turned down reach below the heel: at 30 degrees the sole is 15 + 24 * 0.5 * 0.8 = 24.6
    // below the ankle.
    const double sole = ANKLE_HEIGHT + FOOT_LENGTH * heading(dials[Toes]).x * 0.8;
    lowest = std::max({lowest, limbs[leg].end.y + (showsFoot(leg) ? sole : 0), limbs[leg].joint.y + legWidth / 2});
  }
  lowest = std::max(lowest, (neck + chinToCentre()).y + HEAD_RADIUS * headScale * 0.7);
  // Only a positive lift leaves the ground. A negative one is left to placeHip(), which bends the
  // legs for it.
  hip = {dials[Shift], -lowest - std::max(dials[Lift], 0.0)};
  waist = waist + hip;
  neck = neck + hip;
  for (const int leg : {LegL, LegR}) {
    limbs[leg] = {limbs[leg].root + hip, limbs[leg].joint + hip, limbs[leg].end + hip};
  }
}

// Moves the hip for a seat, a crouch or a pin and bends the legs to suit, with the upper body
// carried along.
void Skeleton::placeHip(const Build& build, const Bearing& bearing) {
  const auto &seat = bearing.pins[PinSeat], &pin = bearing.pins[PinHip];
  // A negative lift sinks the hip over planted feet.
  Point move{0, (-seat.at.y - legWidth - hip.y) * seat.weight + std::max(-dials[Lift], 0.0)};
  // When a seat raises the hip the feet go up with it, so a move of -30 leaves the legs as they
  // were. When it sinks the feet stay planted. This is taken before the hip pin is mixed in, so
  // that a pin does not carry the feet.
  const Point dangling{0, std::min(move.y, 0.0)};
  move = mix(move, pin.at - hip, pin.weight);
  if (move == Point{}) return;
  hip = hip + move;
  waist = waist + move;
  neck = neck + move;
  for (const int leg : {LegL, LegR}) {
    const Limb& was = limbs[leg];
    // How far the hip moves against the feet. The leg keeps its aimed length without strain and
    // gets its full reach as the hip sinks by half a leg.
    const Point strain = move - dangling;
    const double reach = mix(length(was.joint - was.root) + length(was.end - was.joint), legReach(build, dials),
                             ramp(strain.y, 0, build.legs / 2));
    Limb bent = reaching(leg, was.root + move, was.end + dangling, reach);
    // The solved knee may lie elsewhere than the aimed one, so it takes over gradually during the
    // first 8 units of strain and does not jump.
    bent.joint = mix(was.joint + move, bent.joint, ramp(length(strain), 0, 8));
    limbs[leg] = bent;
  }
}

Point Skeleton::chinToCentre() const { return upward(headAngle) * (CHIN_TO_CENTRE * headScale); }

void Skeleton::placeHead(const Bearing::Pin& pin) {
  // Reads neck, waist and headAngle afresh at each call, which the rounds below depend on.
  const auto neckToCentre = [&] { return unit(neck - waist) * dials[Neck] + chinToCentre(); };
  if (pin.weight != 0) {
    const Point goal = mix(neck + neckToCentre(), pin.at, pin.weight), start = unit(waist - hip);
    const double restAngle = headAngle, restLean = leanOf(neck - waist);
    // The head's angle and the neck's place depend on each other; a few rounds settle both.
    for (int round = 0; round < 4; ++round) {
      neck = goal - neckToCentre();
      // Pulls the waist to half the distance between hip and neck, along the old direction of the
      // lower back, so that the spine curves towards the pinned head.
      waist = mix(waist, hip + start * (length(neck - hip) / 2), pin.weight);
      // The head follows half of the neck's change: 20 degrees more lean turn it by 10.
      headAngle = restAngle + (around(leanOf(neck - waist), restLean) - restLean) / 2;
    }
    // Puts the head exactly on the goal, whatever difference the rounds have left, and fits the
    // neck to it.
    headCentre = goal;
    neck = goal - neckToCentre();
  } else {
    headCentre = neck + neckToCentre();
  }
}

void Skeleton::placeArm(int arm, double reach, const Bearing& bearing) {
  const double spread =
      mix(sideOf(arm) * (halfWidth - armWidth * 0.3), sideOf(arm) * -halfWidth * 0.22, dials[Profile]);
  // Measured down from the neck but at most half the spine: at a length of 100 the shoulder sits
  // at 0.83.
  const Point shoulder = spine(1 - std::min(SHOULDER_DROP / spineLength(), 0.5)).map(Point{spread, -dials[Shrug]});
  limbs[arm] = aimed(arm, shoulder, reach, bearing);
  applyPins(arm, reach, bearing);
  const Point nudge = arm == ArmL ? Point{dials[NudgeLX], dials[NudgeLY]} : Point{dials[NudgeRX], dials[NudgeRY]};
  // Comes after the pins, so that it moves a pinned hand too. The elbow follows by less, to keep
  // the arm's shape.
  limbs[arm].end = limbs[arm].end + nudge;
  limbs[arm].joint = limbs[arm].joint + nudge * 0.4;
}

void Skeleton::applyPins(int id, double reach, const Bearing& bearing) {
  Limb& limb = limbs[id];
  if (const auto& pin = bearing.pins[PinEnd + id]; pin.weight != 0) {
    // A foot is pinned by its sole, and the limb ends at the ankle above it.
    const Point goal = isArm(id) ? pin.at : pin.at - Point{0, ANKLE_HEIGHT};
    const Limb pinned = reaching(id, limb.root, goal, reach);
    // Blending headings and lengths swings the limb over, where mixing the points would shorten it
    // on the way.
    limb = swingOf(limb, outward(id)).towards(swingOf(pinned, outward(id)), pin.weight).from(limb.root);
  }
  const auto& joint = bearing.pins[PinJoint + id];
  // A pinned elbow or knee moves alone, so the two halves may stretch while the hand or foot
  // stays.
  limb.joint = mix(limb.joint, joint.at, joint.weight);
}

double Skeleton::outward(int limb) const { return dials[Profile] > 0.5 ? 1 : sideOf(limb); }

Limb Skeleton::aimed(int limb, Point root, double reach, const Bearing& bearing) const {
  // Starts without length, and a first aim of weight 1 replaces it entirely. Each later aim is
  // blended over the result so far, which makes the order of the list matter.
  Swing swing{};
  for (const auto& [aim, weight] : bearing.aims[limb]) {
    Swing next;
    if (aim.place == Aim::Place::Nowhere) {
      // Judged by the mean of both headings: nothing up to 60 degrees, fully raised from 150.
      const double raised = isArm(limb) ? ramp(std::abs(aim.upper + aim.lower) / 2, 60, 150) : 0;
      const double half = mix(reach, std::max(reach, SHORTEST_RAISED_ARM * headScale), raised) / 2;
      // Short arms stand off from the body, which they would otherwise hide.
      const double splay = isArm(limb) ? sideOf(limb) * (1 - dials[Profile]) * (1 - ramp(std::abs(aim.upper), 20, 50)) *
                                             std::min(SPLAY / reach, 14.0)
                                       : 0;
      // Headings grow anticlockwise and Roll turns clockwise, hence the minus.
      const double turn = splay - dials[Roll];
      next = {aim.upper + turn, aim.lower + turn, half * aim.upperLength, half * aim.lowerLength};
    } else {
      // A reach for a place becomes a swing as well, so it can be blended with aims given as
      // headings.
      next = swingOf(reaching(limb, root, placeFor(limb, root, aim), reach), outward(limb));
    }
    swing = swing.towards(next, weight);
  }
  return swing.from(root);
}

Point Skeleton::placeFor(int arm, Point shoulder, const Aim& aim) const {
  // Offsets on the torso are written for one that is 60 wide.
  const Point onTorso{aim.offset.x * halfWidth / 30, aim.offset.y};
  switch (aim.place) {
    case Aim::Place::Face:
      return face().map(aim.offset);
    case Aim::Place::Chest:
      return spine(chestShare()).map(onTorso);
    case Aim::Place::Hip:
      return spine(0).map(onTorso);
    case Aim::Place::Knee:
      // The knee on the arm's own side, which is why the legs have to be in place first.
      return limbs[LegL + arm].joint + aim.offset;
    default:
      // What remains is a point on the ground under the shoulder, with the palm resting on it.
      return Point{shoulder.x, -PALM_RADIUS} + aim.offset;
  }
}

// Finds the elbow or knee for a limb whose end lies on the goal. The joint is pushed sideways from
// the midpoint. A goal out of reach leaves no slack, so the limb is straight and stretches to it.
Limb Skeleton::reaching(int limb, Point root, Point goal, double reach) const {
  const double distance = length(goal - root);
  const Point along = unit(goal - root), normal = across(along);
  // The height of a triangle with two equal sides of half the reach: for a reach of 100 over a
  // distance of 60 it is 40.
  const double slack = std::sqrt(std::max(reach * reach - distance * distance, 0.0)) / 2;
  // From the front a joint points outwards. Where it must change sides it passes through straight, as if it swung
  // towards the viewer. In profile elbows and knees bend one way, but for an arm thrown back overhead.
  const Point preferred = isArm(limb) ? Point{0.66 * sideOf(limb), 0.75} : Point{0.9 * sideOf(limb), -0.44};
  const double fromFront =
      std::clamp(3 * dot(normal, Matrix::placing({}, 1, 1, dials[Roll]).map(preferred)), -1.0, 1.0);
  // Near 1 only where the arm points both up and backwards, and there it turns the elbow to the
  // other side.
  const double upAndBack = ramp(-along.x, 0, 0.25) * ramp(-along.y, 0.3, 0.7);
  const double side = mix(fromFront, isArm(limb) ? 1 - 2 * upAndBack : -1, dials[Profile]);
  if (!isArm(limb)) return {root, mix(root, goal, 0.5) + normal * (slack * side * LEG_BULGE), goal};
  // With the hand near the shoulder, the elbow just hangs.
  const Point hanging =
      Matrix::placing({}, 1, 1, dials[Roll]).map(mix(Point{0.55 * sideOf(limb), 0.85}, Point{0.1, 1}, dials[Profile]));
  // The floor of 1 avoids dividing by zero when the hand is on the shoulder itself.
  const Point bulge = mix(normal * side, hanging, 0.85 * ramp(slack / std::max(distance, 1.0), 0.35, 1.2));
  return {root, mix(root, goal, 0.5) + bulge * (slack * ARM_BULGE), goal};
}

// A frame on the spine, from the hip at t = 0 to the neck at 1, with its y axis running down the
// back. The waist only draws the curve towards itself, and a bent spine does not pass through it.
Matrix Skeleton::spine(double t) const {
  const Point up = unit(mix(waist - hip, neck - waist, t)), at = curveAt(hip, waist, neck, t);
  return {-up.y, up.x, -up.x, -up.y, at.x, at.y};
}

// At least 1, because others divide by it.
double Skeleton::spineLength() const { return std::max(length(waist - hip) + length(neck - waist), 1.0); }

bool Skeleton::showsFoot(int leg) const { return length(limbs[leg].end - limbs[leg].joint) > 1; }

// The chest lies 62 below the neck, but never lower than 0.52 of the way up. A spine of 155 gives
// 0.6.
double Skeleton::chestShare() const { return std::max(1 - 62 / spineLength(), 0.52); }

Matrix Skeleton::head() const { return Matrix::placing(headCentre, headScale, headScale, stepped(headAngle, 2)); }

Matrix Skeleton::face() const {
  const double turn = std::clamp(dials[Turn], -1.0, 1.0);
  return head() * Matrix::placing({turn * FACE_TRAVEL, dials[Nod] * 7}, std::abs(turn) > 0.5 ? 0.9 : 1);
}

Matrix Skeleton::hand(int arm) const {
  const double angle = leanOf(limbs[arm].end - limbs[arm].joint) + dials[WristL + arm];
  // Hands keep their drawn size on an arm 15 wide. A negative outward mirrors the drawing for the
  // other side.
  const double size = armWidth / 15;
  return Matrix::placing(limbs[arm].end, size * outward(arm), size, stepped(angle, 12));
}

Matrix Skeleton::foot(int leg) const {
  const Limb& limb = limbs[leg];
  const double shin = -headingOf(limb.end - limb.joint);
  const double airborne = ramp(-limb.end.y, ANKLE_HEIGHT + 2, ANKLE_HEIGHT + 40);
  // A planted foot stays flat whatever the shin does. It follows the shin once the ankle is well
  // off the ground or the shin lies almost level.
  const double free = std::max(airborne, ramp(std::abs(shin), 62, 85));
  const double facing = dials[Profile] > 0.5 || dials[Turn] > 0.9 ? 1 : sideOf(leg);
  // Under a kneeling leg the toes point back, not into the ground.
  const double stretched =
      62 * ramp(shin * facing, 70, 88) * (1 - ramp(-limb.end.y, ANKLE_HEIGHT + 6, ANKLE_HEIGHT + 20));
  // Feet take 70% of the limb's change in width: an arm width of 20 gives about 1.23.
  const double size = mix(1, armWidth / 15, 0.7);
  return Matrix::placing(limb.end, facing * size * (dials[Profile] > 0.5 ? 1 : 0.86), size,
                         stepped(shin * free + (dials[Toes] + stretched) * facing, 9));
}

}  // namespace runtime::rig
