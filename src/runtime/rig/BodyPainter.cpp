/*
 * Paints a cartoon body part by part from a skeleton's joints, its dials and a costume. Limbs are
 * hoses stroked twice, first in ink and then narrower in colour, so that the ink left showing is
 * the outline; torso, pelvis and skirt are shapes that are filled and then outlined. Each method
 * paints over what is already there, so the order of the calls decides what is in front. Points on
 * the torso go through onTorso, which takes a share of the spine and a share of the half width.
 * Heights are negative, with the ground at y = 0.
 */
#include "runtime/rig/BodyPainter.h"

#include "runtime/rig/Plane.h"

namespace runtime::rig {
namespace {

constexpr double ELBOW_ROUNDING = 42, KNEE_ROUNDING = 22;
constexpr double BOTH_EDGES = 2 * OUTLINE;
constexpr Color SHADE = Color::rgb(0x3b2f3f, 0.11);
/// Collars and badges are drawn for a torso of this half width.
constexpr double DRAWN_HALF_WIDTH = 30;

// Walks the sorted points once each way, dropping the last corner while the next point makes it
// straight or turn inwards; a point in the middle of a square is lost. Each half ends on the point
// that starts the other, hence the pop_back. There must be at least one point.
std::vector<Point> convexHull(std::vector<Point> points) {
  std::ranges::sort(points, [](Point a, Point b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
  std::vector<Point> hull;
  for (int half = 0; half < 2; ++half) {
    const size_t start = hull.size();
    for (const Point point : points) {
      while (hull.size() >= start + 2 && dot(across(hull.back() - hull[hull.size() - 2]), point - hull.back()) <= 0) {
        hull.pop_back();
      }
      hull.push_back(point);
    }
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

}  // namespace

// Nine units up the spine, as a share of it: 0.1 for a spine of 90. The cap of 0.3 here and the
// floor of 0.5 in shoulderLine keep the two in order on a very short body.
double BodyPainter::hem() const { return std::min(9 / skeleton.spineLength(), 0.3); }
double BodyPainter::shoulderLine() const { return std::max(1 - 22 / skeleton.spineLength(), 0.5); }

double BodyPainter::sleeveWidth() const {
  return skeleton.armWidth + (costume.paints[Shirt] && costume.sleeveLength > 0 ? 4 + costume.baggy : 0);
}

double BodyPainter::trouserWidth() const {
  const double fitting = std::max(skeleton.legWidth + 5, skeleton.halfWidth * 0.8);
  return (costume.pantsLength > 0.7 ? skeleton.legWidth + 4 : fitting) + costume.baggy / 2;
}

Color BodyPainter::sleeveColor() const {
  if (costume.sleeveLength <= 0 || !costume.paints[Shirt]) return costume.paint(Skin);
  return costume.paints[Sleeve].value_or(costume.paint(Shirt));
}

Rect BodyPainter::shadowArea(const Skeleton& skeleton) {
  double left = skeleton.hip.x - skeleton.halfWidth, right = skeleton.hip.x + skeleton.halfWidth;
  double height = -skeleton.hip.y;
  const auto cast = [&](Point point) {
    // A point counts at its own x up to a height of 50 and is drawn to the hip's x by 130, so a
    // foot raised high does not stretch the shadow.
    const double x = mix(point.x, skeleton.hip.x, ramp(-point.y, 50, 130));
    left = std::min(left, x);
    right = std::max(right, x);
    height = std::min(height, -point.y);
  };
  for (const Point point : {skeleton.limbs[LegL].end, skeleton.limbs[LegR].end, skeleton.headCentre}) cast(point);
  // The lowest of hip, feet and head sets the size: parts spanning 60 cast 112 by 20 on the
  // ground, and about 62 by 11 at a height of 160.
  const double size = 1 - 0.45 * ramp(height, 20, 160);
  const double width = (right - left + 52) * size;
  return {(left + right - width) / 2, -10 * size, width, 20 * size};
}

void BodyPainter::shadow() {
  const Rect area = shadowArea(skeleton);
  brush.ellipse(area.centre(), area.width / 2, area.height / 2,
                Color::rgb(0x3b2f3f, 0.16 * std::min(skeleton.dials[Shadow], 1.0)));
}

void BodyPainter::cloth(const Hose& hose, double from, double to, double width, Color color) {
  brush.line(hose.part(from, to), width + BOTH_EDGES, INK);
  // Starting 1 early hides the ink at the upper end, while stopping short of `to` leaves a line of
  // it as the cuff's edge.
  brush.line(hose.part(std::max(from - 1, 0.0), to - OUTLINE * 0.85), width, color);
}

// Ink only. armFrom begins its own ink at 0.55 of the sleeve width, just inside the 0.6 drawn
// here, so the two join.
void BodyPainter::shoulder(int arm) {
  const Hose hose(skeleton.limbs[arm], ELBOW_ROUNDING);
  brush.line(hose.part(0, sleeveWidth() * 0.6), sleeveWidth() + BOTH_EDGES, INK, Brush::Ends::Round);
}

void BodyPainter::armFrom(const Hose& hose, double start) {
  const double wrist = std::max(hose.length() - skeleton.armWidth * 0.7, 0.0);
  // A short sleeve ends before the elbow, where its edge would be crushed.
  const double longest = costume.sleeveLength < 0.5 ? hose.elbow() - 5 : wrist;
  const double cuff = costume.paints[Shirt] ? std::min(hose.length() * costume.sleeveLength, longest) : 0;
  const auto paint = [&](double from, double to, double width, Color color, double edge) {
    brush.line(hose.part(std::max({from, start, sleeveWidth() * 0.55}), to), width + BOTH_EDGES, INK);
    brush.line(hose.part(std::max({from - 1, start - 1, 0.0}), to - edge), width, color);
  };
  // Skin goes first and starts 2 under the cuff, so that the sleeve painted over it leaves no gap.
  paint(cuff - 2, hose.length(), skeleton.armWidth, costume.paint(Skin), 0);
  if (cuff > start) paint(0, cuff, sleeveWidth(), sleeveColor(), OUTLINE * 0.85);
}

void BodyPainter::arm(int arm) {
  const Limb& limb = skeleton.limbs[arm];
  armFrom(Hose(limb, ELBOW_ROUNDING), 0);
  brush.disc(limb.root, sleeveWidth() / 2, sleeveColor());
  // Shoulder and hand less than about 66 degrees apart, as seen from the elbow, mean a folded arm,
  // whose forearm is painted again on top.
  if (dot(unit(limb.root - limb.joint), unit(limb.end - limb.joint)) > 0.4) forearm(arm);
}

void BodyPainter::forearm(int arm) {
  const Hose hose(skeleton.limbs[arm], ELBOW_ROUNDING);
  armFrom(hose, hose.elbow() + skeleton.armWidth * 0.4);
}

void BodyPainter::leg(int leg, double start) {
  const Hose hose(skeleton.limbs[leg], KNEE_ROUNDING);
  const double ankle = hose.length(), width = skeleton.legWidth;
  // Trousers cover at least 14 and end 3 short of the ankle: with 80 to the ankle, a length of 0.1
  // gives 14 and a length of 1 gives 77.
  const double cuff = costume.paints[Pants] ? std::min(std::max(ankle * costume.pantsLength, 14.0), ankle - 3) : 0;
  if (!skeleton.showsFoot(leg)) {
    const bool covered = costume.paints[Pants] && costume.pantsLength > 0.5;
    brush.line(hose.part(start, ankle), trouserWidth() + BOTH_EDGES, INK, Brush::Ends::Round);
    brush.line(hose.part(0, ankle), trouserWidth(), costume.paint(covered ? Pants : Skin), Brush::Ends::Round);
    if (!covered && cuff > 0) cloth(hose, 0, std::min(cuff * 2, ankle), trouserWidth(), costume.paint(Pants));
    return;
  }
  brush.line(hose.part(std::max(cuff - 2, start), ankle), width + BOTH_EDGES, INK);
  brush.line(hose.part(std::max({cuff - 3, start - 1, 0.0}), ankle), width, costume.paint(Skin));
  // Socks rise 0.3 of the leg, at most 44, and are left out where the trousers would hide their
  // top.
  if (const double top = ankle - std::min(ankle * 0.3, 44.0); costume.paints[Socks] && top > cuff) {
    brush.line(hose.part(top - 3, top + 1), width + 1, INK);
    brush.line(hose.part(top, ankle), width, costume.paint(Socks));
  }
  brush.stamp(costume.foot.get(), skeleton.foot(leg));
  if (cuff > start) cloth(hose, start, cuff, trouserWidth(), costume.paint(Pants));
}

void BodyPainter::pelvis() {
  const Matrix at = skeleton.spine(0);
  const double half = halfWidthAt(0) - 1, depth = skeleton.legWidth * 0.8;
  std::vector<Point> shape{onTorso(hem() * 1.6, -0.96)};
  for (int angle = -90; angle <= 90; angle += 20) {
    const Point round = heading(angle);
    // The square root pushes points outwards, 0.25 to 0.5 of the half width, for squarer hips;
    // copysign gives the left ones their sign back.
    shape.push_back(at.map(Point{std::copysign(std::sqrt(std::abs(round.x)), round.x) * half, round.y * depth}));
  }
  shape.push_back(onTorso(hem() * 1.6, 0.96));
  brush.fill(shape, costume.paint(Pants));
  brush.outline(shape);
}

void BodyPainter::groin(int leg) {
  const bool clad = costume.paints[Pants].has_value();
  const Hose hose(skeleton.limbs[leg], KNEE_ROUNDING);
  const double width = clad ? trouserWidth() : skeleton.legWidth;
  // The groin is colour without ink, laid over the lines where leg and pelvis meet; it stops an
  // outline's width before the cuff to spare the line there.
  const double cuff = std::max(hose.length() * costume.pantsLength, 14.0) - OUTLINE;
  brush.line(hose.part(0, std::min(cuff, skeleton.halfWidth + OUTLINE)), width, costume.paint(Pants));
  if (skeleton.dials[Profile] > 0.5) brush.disc(skeleton.limbs[leg].root, width / 2, costume.paint(Pants));
}

void BodyPainter::skirt() {
  if (!costume.paints[Skirt]) return;
  const double flare = skeleton.legWidth / 2 + (costume.skirtLength > 0.75 ? 9 : 16);
  std::vector<Point> points{onTorso(hem() * 1.5, -1), onTorso(hem() * 1.5, 1), onTorso(0, -1.08), onTorso(0, 1.08)};
  for (const double side : {-0.85, 0.85})
    points.push_back(skeleton.spine(0).map(Point{side * halfWidthAt(0), skeleton.legWidth * 0.9}));
  std::array<Point, 2> hems;
  for (const int leg : {LegL, LegR}) {
    const Hose hose(skeleton.limbs[leg], KNEE_ROUNDING);
    const double reach =
        hose.length() * (skeleton.showsFoot(leg) ? costume.skirtLength : std::min(costume.skirtLength * 2, 1.0));
    for (const double share : {0.2, 0.45, 0.6, 0.8, 1.0}) {
      const Point at = hose.at(reach * share),
                  side = across(skeleton.showsFoot(leg) ? unit(at - hose.at(reach * share - 4)) : Point{0, 1});
      const double half = mix(skeleton.legWidth * 0.8, flare + 7 * skeleton.dials[Profile], share);
      // The side that is underneath clings to the leg.
      for (const Point out : {side, side * -1})
        points.push_back(at + out * mix(half, skeleton.legWidth * 0.6, ramp(out.y, 0.1, 0.7)));
    }
    // A bent knee may stick out beyond the samples taken along the hose, so it adds a corner of
    // its own.
    if (reach > hose.elbow())
      points.push_back(hose.at(hose.elbow()) + unit(skeleton.limbs[leg].joint - skeleton.hip) * skeleton.legWidth);
    // Indexed from LegL, which LegR must directly follow.
    hems[leg - LegL] = hose.at(reach + 3);
    points.push_back(hems[leg - LegL]);
  }
  // The cloth lies on the ground, unless the wearer has been put below it.
  const double ground = std::max({0.0, skeleton.limbs[LegL].end.y, skeleton.limbs[LegR].end.y});
  for (Point& point : points) point.y = std::min(point.y, ground);
  const auto shape = convexHull(points);
  brush.fill(shape, costume.paint(Skirt));
  for (const int leg : {LegL, LegR}) {
    const Point pleat = hems[leg - LegL];
    const double side = (pleat.x > hems[LegR - leg].x ? 0.3 : -0.3);
    brush.line(std::array{mix(onTorso(hem(), side), pleat, 0.35), pleat}, 3, Color::rgb(0x3b2f3f, 0.22));
  }
  brush.outline(shape);
}

void BodyPainter::neck() {
  if (skeleton.dials[Neck] <= 0) return;
  const std::array line{skeleton.spine(shoulderLine()).map(Point{}),
                        skeleton.neck + unit(skeleton.neck - skeleton.waist) * skeleton.dials[Neck],
                        skeleton.headCentre};
  brush.line(line, skeleton.armWidth * 1.4 + BOTH_EDGES, INK);
  brush.line(line, skeleton.armWidth * 1.4, costume.paint(Skin));
}

// Without a belly, a half width of 30 runs from 30.6 at the bottom to 28.2 at the shoulder line,
// and stays there above it.
double BodyPainter::halfWidthAt(double t) const {
  const double share = std::clamp(t / shoulderLine(), 0.0, 1.0);
  return skeleton.halfWidth * mix(1.02, 0.94, share) + skeleton.belly * heading(mix(25, 180, share)).x;
}

Point BodyPainter::onTorso(double t, double u) const { return skeleton.spine(t).map(Point{u * halfWidthAt(t), 0}); }

std::vector<Point> BodyPainter::patch(double fromT, double toT, double fromU, double toU) const {
  const int pieces = 1 + static_cast<int>((toT - fromT) * 9);
  std::vector<Point> points;
  for (int i = 0; i <= pieces; ++i) points.push_back(onTorso(mix(fromT, toT, 1.0 * i / pieces), fromU));
  for (int i = pieces; i >= 0; --i) points.push_back(onTorso(mix(fromT, toT, 1.0 * i / pieces), toU));
  return points;
}

std::vector<Point> BodyPainter::torsoShape() const {
  auto shape = patch(hem(), shoulderLine(), -1, 1);
  std::vector<Point> shoulders;
  for (int angle = -80; angle <= 80; angle += 20) {
    const Point round = heading(angle);
    shoulders.push_back(onTorso(mix(shoulderLine(), 1 + 1 / skeleton.spineLength(), std::pow(round.y, 0.6)), round.x));
  }
  // patch gives both sides equally many points, so the middle is where the side at -1 has reached
  // the top and the side at 1 has yet to start down.
  shape.insert(shape.begin() + shape.size() / 2, shoulders.begin(), shoulders.end());
  // The hem sags between its corners: to 0.715 of its height at a `u` of 0.5 and to 0.62 in the
  // middle.
  for (const double u : {0.5, 0.0, -0.5}) shape.push_back(onTorso(hem() * (0.62 + 0.38 * u * u), u));
  return shape;
}

void BodyPainter::decorate() {
  const double perUnit = 1 / skeleton.spineLength(), top = shoulderLine();
  const double middle = 0.42 * skeleton.dials[Profile];
  if (costume.paints[Stripes]) {
    const int count = skeleton.spineLength() > 120 ? 4 : 2;
    const double pitch = (top - hem()) / (count + 0.45);
    for (int i = 0; i < count; ++i) {
      const double from = hem() + pitch * (i + 0.55);
      brush.fill(patch(from, from + pitch * 0.38, -1, 1), costume.paint(Stripes));
    }
  }
  if (costume.paints[Apron] && !back) {
    // In full profile the bib would span -0.2 to 1.04, so it is cut off at the torso's edge.
    const auto bib = patch(hem() * 0.7, top - 8 * perUnit, middle - 0.62, std::min(middle + 0.62, 1.0));
    brush.fill(bib, costume.paint(Apron));
    brush.outline(bib, 3);
  }
  if (costume.paints[Buttons] && !back) {
    const int count = skeleton.spineLength() > 120 ? 4 : 2;
    for (int i = 0; i < count; ++i) {
      const double t = mix(hem(), top - 6 * perUnit, (i + 0.6) / count);
      brush.disc(onTorso(t, middle), 3.4, costume.paint(Buttons));
    }
  }
  if (costume.paints[Belt]) {
    const auto band = patch(hem(), hem() + (10 + costume.baggy * 1.6) * perUnit, -1, 1);
    brush.fill(band, costume.paint(Belt));
    brush.outline(band, 3);
  }
}

void BodyPainter::torso() {
  const auto shape = torsoShape();
  brush.fill(shape, costume.paint(Shirt));
  // Comes before the outline, which covers the ends of stripes and belt.
  decorate();
  const double shadedSide = skeleton.dials[Profile] > 0.5 ? -1 : 1;
  brush.fill(patch(hem(), shoulderLine(), shadedSide * 0.6, shadedSide), SHADE);
  brush.outline(shape);
  if (back) return;
  // Rounded to steps of 0.05, so a half width of 34 gives 1.15 and small changes of it mostly
  // leave the scale of the stamps alone.
  const double size = std::round(skeleton.halfWidth / DRAWN_HALF_WIDTH * 20) / 20, profile = skeleton.dials[Profile];
  const Matrix onFront = Matrix::placing({skeleton.halfWidth * 0.3 * profile, 0}, size * mix(1, 0.75, profile), size);
  const auto stampAt = [&](const ImagePtr& drawing, double t, const Matrix& inner) {
    const Matrix spine = skeleton.spine(t);
    brush.stamp(drawing.get(),
                Matrix::placing({spine.tx, spine.ty}, 1, 1, stepped(leanOf({-spine.c, -spine.d}), 3)) * inner);
  };
  // A badge may carry writing, which must read the same whichever way its wearer faces.
  stampAt(costume.chestBadge, skeleton.chestShare(), onFront * Matrix::placing({}, brush.mirrored() ? -1 : 1));
  stampAt(costume.collarFront, 1, onFront);
}

}  // namespace runtime::rig
