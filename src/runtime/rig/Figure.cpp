/*
 * Paints a posed person from back to front, and tells where held things attach and how much room
 * the figure takes. The constructor works out the skeleton, then the matrices of head, face, hands
 * and feet, and last the bounds that rest on them; the other methods only read these. Drawing
 * sorts each arm into a depth and paints the parts so that nearer ones cover farther ones. Seen
 * from behind, chest and back trade places in that order.
 */
#include "runtime/rig/Figure.h"

#include <cairo.h>

#include <bit>

#include "runtime/rig/BodyPainter.h"
#include "runtime/rig/Plane.h"

namespace runtime::rig {
namespace {

constexpr Point EAR{51, 9}, MOUTH{0, 27};
constexpr double EAR_TRAVEL = 15, GAZE_TRAVEL = 4.5;
/// Pixels by which a curve may be off; coarser than Cairo's own, for speed.
constexpr double CURVE_TOLERANCE = 0.25;

}  // namespace

Figure::Figure(const Build& build, const Bearing& bearing, const Costume& worn, const Expression& shown, Extent part)
    : skeleton(build, bearing),
      costume(worn),
      expression(shown),
      grips(bearing.grips),
      extent(part),
      back(bearing.back) {
  // Must precede the matrices below, which are taken from the skeleton: a head alone is laid out
  // round the origin.
  if (extent == Extent::Head) skeleton.headCentre = {};
  head = skeleton.head();
  face = skeleton.face();
  for (const int arm : {ArmL, ArmR}) hands[arm] = skeleton.hand(arm);
  for (const int leg : {LegL, LegR}) feet[leg - LegL] = skeleton.foot(leg);
  enclosing = enclose();
}

double Figure::turn() const { return std::clamp(skeleton.dials[Turn], -1.0, 1.0); }

const Image* Figure::handDrawing(int arm) const { return costume.hands[static_cast<int>(grips[arm])].get(); }

bool Figure::overHead(Point point, double radii) const {
  return length(point - skeleton.headCentre) < Skeleton::HEAD_RADIUS * skeleton.headScale * radii;
}

// From the front, a hand near the head goes before it; failing that, the whole arm stays behind if
// a point 0.6 of the way from joint to hand lies over the head. A tucked arm, or the left one in
// profile, goes behind the torso. From behind, an untucked arm whose hand is at the head or has
// crossed inwards past its root is on the far side, so the torso covers it.
Figure::Depth Figure::depthOf(int arm) const {
  const bool tucked = skeleton.dials[TuckL + arm] > 0.5, far = arm == ArmL && skeleton.dials[Profile] > 0.5;
  if ((tucked && !back) || far) return Depth::BehindTorso;
  const bool atHead = overHead(skeleton.limbs[arm].end, 1.3);
  const bool forearmHidden = overHead(mix(skeleton.limbs[arm].joint, skeleton.limbs[arm].end, 0.6), 1.15);
  if (!back) return atHead ? Depth::BeforeHead : forearmHidden ? Depth::BehindHead : Depth::HandBeforeHead;
  const bool inFront = (skeleton.limbs[arm].end.x - skeleton.limbs[arm].root.x) * sideOf(arm) < 0;
  return !tucked && (atHead || inFront) ? Depth::BehindTorso : Depth::BehindHead;
}

// Compares the thigh's direction with the trunk's by the cosine between them. The limit is 0.6,
// about 53 degrees, facing the viewer, and 0.15, about 81 degrees, in full profile, where a thigh
// thus counts as raised sooner.
bool Figure::kneeRaised(int leg) const {
  if (back || !showsLegs() || costume.paints[Skirt] || (leg == LegL && skeleton.dials[Profile] > 0.5)) return false;
  const Limb& limb = skeleton.limbs[leg];
  return dot(unit(limb.joint - limb.root), unit(skeleton.waist - skeleton.hip)) >
         mix(0.6, 0.15, skeleton.dials[Profile]);
}

bool Figure::shows(int anchor) const {
  if (anchor == OnFootL || anchor == OnFootR || anchor == OnHip) return showsLegs();
  return anchor == OnHead || anchor == OnFace || anchor == OnMouth ? extent != Extent::Legs : showsTorso();
}

// Each shown anchor is offered to drawHeld twice: with true before any part of the body, and with
// false at its place in the order. Each Depth therefore needs exactly one paintHand pass below, or
// what the hand holds is lost or drawn twice.
void Figure::draw(Canvas& canvas, const DrawHeld& drawHeld) const {
  const Canvas::Saved saved(canvas);
  cairo_set_tolerance(canvas.cairo(), CURVE_TOLERANCE);
  if (!canvas.oneOff) cairo_set_antialias(canvas.cairo(), CAIRO_ANTIALIAS_FAST);
  Brush brush(canvas);
  BodyPainter body(brush, skeleton, costume, back);
  const auto hold = [&](std::initializer_list<int> anchors) {
    for (const int anchor : anchors) {
      if (shows(anchor)) drawHeld(anchor, false);
    }
  };
  const auto forArms = [&](std::initializer_list<Depth> depths, auto paint) {
    for (const int arm : {ArmL, ArmR}) {
      if (showsTorso() && std::ranges::count(depths, depthOf(arm))) paint(arm);
    }
  };
  const auto paintArm = [&](int arm) { body.arm(arm); };
  // Held things go first, so that the hand's drawing lies over them.
  const auto paintHand = [&](int arm) {
    hold({OnHandL + arm, OnToolL + arm});
    brush.stamp(handDrawing(arm), hands[arm]);
  };

  if (showsLegs() && skeleton.dials[Shadow] > 0) body.shadow();
  for (int anchor = 0; anchor < AnchorCount; ++anchor) {
    if (shows(anchor)) drawHeld(anchor, true);
  }
  if (!back) {
    hold({OnBack});
    if (showsHead()) brush.stamp(costume.hairBack.get(), head * Matrix::placing({-4 * turn(), 0}));
  } else {
    hold({OnChest, OnFace, OnMouth});
  }
  forArms({Depth::BehindTorso, Depth::BehindHead, Depth::HandBeforeHead, Depth::BeforeHead},
          [&](int arm) { body.shoulder(arm); });
  forArms({Depth::BehindTorso}, paintArm);
  forArms({Depth::BehindTorso}, paintHand);
  if (showsLegs()) drawLegs(body);
  if (showsTorso()) {
    body.neck();
    body.torso();
  }
  hold({OnHip, back ? OnBack : OnChest});
  // drawLegs has painted these legs already. Painting them again brings a raised thigh in front of
  // the torso and of what is held at chest and hip.
  for (const int leg : {LegL, LegR}) {
    if (!kneeRaised(leg)) continue;
    body.leg(leg, skeleton.legWidth * 0.4);
    body.groin(leg);
  }
  hold({OnFootL, OnFootR});
  forArms({Depth::BehindHead, Depth::HandBeforeHead, Depth::BeforeHead}, paintArm);
  forArms({Depth::BehindHead}, paintHand);
  if (showsHead()) back ? drawBackOfHead(brush) : drawHead(brush);
  if (!back) hold({OnFace, OnMouth});
  hold({OnHead});
  // These arms were painted once before the head. With the joint over the head the whole arm is
  // repeated, otherwise only the forearm, which leaves the upper arm behind the head.
  forArms({Depth::BeforeHead},
          [&](int arm) { overHead(skeleton.limbs[arm].joint, 1) ? body.arm(arm) : body.forearm(arm); });
  forArms({Depth::HandBeforeHead, Depth::BeforeHead}, paintHand);
}

void Figure::drawLegs(BodyPainter& body) const {
  const bool profile = skeleton.dials[Profile] > 0.5;
  // In profile the left leg is the far one: it starts right at the hip, lies under the pelvis and
  // gets no groin.
  if (profile) body.leg(LegL, 0);
  body.pelvis();
  for (const int leg : {LegL, LegR}) {
    if (leg == LegR || !profile) body.leg(leg, skeleton.legWidth * (profile ? 0.5 : 0.3));
  }
  // A loop of its own, because a groin painted between the two legs could be covered by the
  // second.
  for (const int leg : {LegL, LegR}) {
    if (leg == LegR || !profile) body.groin(leg);
  }
  body.skirt();
}

void Figure::drawHead(Brush& brush) const {
  const double facing = turn() < 0 ? -1 : 1, amount = std::abs(turn());
  // turn() * facing equals the amount, so both ears move inwards: at a full turn they stand 51 -
  // 15 = 36 from the middle, at half a turn 43.5.
  const auto ear = [&](double side) {
    return head * Matrix::placing({side * EAR.x + turn() * EAR_TRAVEL * -side * facing, EAR.y}, side);
  };
  // The ear on the side the head turns from comes over the skull, with hair behind it; the other goes under.
  const bool turned = amount > 0.5;
  brush.stamp(costume.ear.get(), ear(facing));
  if (!turned) brush.stamp(costume.ear.get(), ear(-facing));
  brush.stamp(costume.skull.get(), head);
  brush.stamp(costume.cheekMarks.get(), face);
  brush.stamp(costume.hairFront.get(), head * Matrix::placing({}, turned ? facing : 1));
  if (turned) {
    brush.stamp(costume.ear.get(), ear(-facing));
    brush.stamp(costume.hairNape.get(), head * Matrix::placing({}, facing));
  }
  drawFace(brush);
}

void Figure::drawFace(Brush& brush) const {
  // With a gaze dial at 1 the eyes move 4.5 units, and the brows 0.4 of that, 1.8.
  const Point gaze = Point{skeleton.dials[GazeX], skeleton.dials[GazeY]} * GAZE_TRAVEL;
  brush.stamp(expression.eyes, face * Matrix::placing(gaze));
  brush.stamp(expression.brows, face * Matrix::placing(gaze * 0.4));
  brush.stamp(expression.mouth, face);
  for (const auto& thing : costume.worn) brush.stamp(thing.get(), face);
  brush.stamp(costume.hatFront.get(), head * Matrix::placing({}, turn() < -0.5 ? -1 : 1));
  for (const auto& extra : *expression.extras) brush.stamp(extra.get(), face);
}

void Figure::drawBackOfHead(Brush& brush) const {
  const Matrix mirrored = head * Matrix::placing({}, -1);
  for (const double side : {-1, 1}) {
    brush.stamp(costume.ear.get(), head * Matrix::placing({side * EAR.x, EAR.y}, side));
  }
  for (const auto& part : {costume.skull, costume.hairFront, costume.hairRear, costume.hairBack, costume.hatRear}) {
    brush.stamp(part.get(), mirrored);
  }
}

Matrix Figure::anchor(int anchor) const {
  switch (anchor) {
    case OnHandL:
    case OnHandR:
      return Matrix::placing(skeleton.limbs[anchor - OnHandL].end);
    case OnToolL:
    case OnToolR: {
      const int arm = anchor - OnToolL;
      // A tool turns with the forearm and then by the wrist's dial, while a hand anchor only
      // moves.
      const Limb& limb = skeleton.limbs[arm];
      return Matrix::placing(limb.end, 1, 1, leanOf(limb.end - limb.joint) + skeleton.dials[WristL + arm]);
    }
    case OnFootL:
    case OnFootR:
      return feet[anchor - OnFootL];
    case OnHead:
      return head;
    case OnFace:
      return face;
    case OnMouth:
      return face * Matrix::placing(MOUTH);
    case OnChest:
      return skeleton.spine(skeleton.chestShare());
    case OnBack:
      return skeleton.spine(skeleton.chestShare()) *
             Matrix::placing({-skeleton.halfWidth * skeleton.dials[Profile], 0});
    default:
      return skeleton.spine(0);
  }
}

Rect Figure::bounds() const { return enclosing; }

Rect Figure::enclose() const {
  Rect all;
  const auto addPoint = [&](Point at, double radius) { all = all.united(Rect{at.x, at.y, 0, 0}.grown(radius)); };
  const auto addDrawing = [&](const Image* image, const Matrix& where) {
    if (image) all = all.united(where.map(image->bounds()));
  };
  if (showsHead()) {
    // Both ways round, because painting may mirror these drawings. The ears are taken at their
    // widest, without their travel inwards.
    for (const double side : {-1, 1}) {
      const Matrix sided = head * Matrix::placing({}, side);
      addDrawing(costume.ear.get(), sided * Matrix::placing(EAR));
      addDrawing(costume.hairBack.get(), sided * Matrix::placing({4 * std::abs(turn()), 0}));
      for (const auto& part : {costume.skull, costume.hairFront, costume.hatFront}) addDrawing(part.get(), sided);
    }
    addDrawing(expression.mouth, face);
    addDrawing(expression.eyes, face);
    for (const auto* things : {&costume.worn, expression.extras}) {
      for (const auto& thing : *things) addDrawing(thing.get(), face);
    }
  }
  const double torsoRadius = skeleton.halfWidth + skeleton.belly + OUTLINE;
  for (int id = 0; id < LimbCount; ++id) {
    if (!(isArm(id) ? showsTorso() : showsLegs())) continue;
    const Limb& limb = skeleton.limbs[id];
    // Allows for thickness and loose cloth. With a leg width of 20 and baggy at 6, a leg under a
    // skirt gets 20 + 3 + 18 = 41, and without one 25.
    const double radius = skeleton.legWidth + costume.baggy / 2 + (!isArm(id) && costume.paints[Skirt] ? 18 : 2);
    for (const Point point : {limb.root, limb.joint}) addPoint(point, radius);
    isArm(id) ? addDrawing(handDrawing(id), hands[id]) : addDrawing(costume.foot.get(), feet[id - LegL]);
  }
  if (extent != Extent::Head) addPoint(skeleton.hip, torsoRadius);
  if (showsTorso()) {
    for (const double t : {0.3, 0.6, 0.9}) addPoint(skeleton.spine(t).map(Point{}), torsoRadius);
  }
  if (showsLegs() && skeleton.dials[Shadow] > 0) {
    all = all.united(BodyPainter::shadowArea(skeleton));
  }
  return all;
}

// Lists values in a fixed order, so that two figures can be compared one by one. Numbers go in as
// bits: the slightest change counts, and 0 differs from -0.
std::vector<std::uint64_t> Figure::likeness() const {
  std::vector<std::uint64_t> values;
  // One term for each group added below: dials, limbs, four points, six measures, five addresses,
  // two grips and the last value. Keep them in step.
  values.reserve(DialCount + LimbCount * 6 + 8 + 6 + 5 + 2 + 1);
  const auto add = [&](double value) { values.push_back(std::bit_cast<std::uint64_t>(value)); };
  const auto addPoint = [&](Point point) {
    add(point.x);
    add(point.y);
  };
  // A thing is known by its address alone, so a change made inside a costume goes unseen here.
  const auto addIdentity = [&](const void* thing) { values.push_back(reinterpret_cast<std::uintptr_t>(thing)); };
  for (const double dial : skeleton.dials) add(dial);
  for (const Limb& limb : skeleton.limbs) {
    for (const Point point : {limb.root, limb.joint, limb.end}) addPoint(point);
  }
  for (const Point point : {skeleton.hip, skeleton.waist, skeleton.neck, skeleton.headCentre}) addPoint(point);
  for (const double measure : {skeleton.headAngle, skeleton.headScale, skeleton.halfWidth, skeleton.belly,
                               skeleton.armWidth, skeleton.legWidth}) {
    add(measure);
  }
  for (const void* worn : {static_cast<const void*>(&costume), static_cast<const void*>(expression.eyes),
                           static_cast<const void*>(expression.brows), static_cast<const void*>(expression.mouth),
                           static_cast<const void*>(expression.extras)}) {
    addIdentity(worn);
  }
  for (const Grip grip : grips) values.push_back(static_cast<std::uint64_t>(grip));
  // Extent and side share one value: Legs, which is 4, seen from behind gives 4 << 1 | 1 = 9.
  values.push_back(static_cast<std::uint64_t>(extent) << 1 | static_cast<std::uint64_t>(back));
  return values;
}

}  // namespace runtime::rig
