#pragma once

#include "runtime/rig/Looks.h"
#include "runtime/rig/Performance.h"
#include "runtime/rig/Skeleton.h"

namespace runtime::rig {

class BodyPainter;
class Brush;

// clang-format off
enum Anchor {
  OnHandL, OnHandR, OnFootL, OnFootR, OnToolL, OnToolR, OnHead, OnFace, OnMouth, OnChest, OnBack, OnHip, AnchorCount
};
// clang-format on
constexpr std::array<std::string_view, AnchorCount> ANCHOR_NAMES{"handL", "handR", "footL", "footR", "toolL", "toolR",
                                                                 "head",  "face",  "mouth", "chest", "back",  "hip"};

/// How much of a figure is shown.
enum class Extent { All, Head, Upper, Body, Legs };

/// What the face shows at one moment. Null leaves a slot empty.
struct Expression {
  const Image *eyes, *brows, *mouth;
  const std::vector<ImagePtr>* extras;
};

/// Puts the parts of a person together in the right order. It must not outlive its costume and expression.
class Figure : public Posture {
 public:
  Figure(const Build& build, const Bearing& bearing, const Costume& costume, const Expression& expression,
         Extent extent);

  void draw(Canvas& canvas, const DrawHeld& drawHeld) const override;
  Matrix anchor(int anchor) const override;
  Rect bounds() const override;
  std::vector<std::uint64_t> likeness() const override;

 private:
  /// `HandBeforeHead` has the arm behind the head, but the hand and what it holds before it.
  enum class Depth { BehindTorso, BehindHead, HandBeforeHead, BeforeHead };
  Depth depthOf(int arm) const;
  bool overHead(Point point, double radii) const;
  bool kneeRaised(int leg) const;
  bool showsHead() const { return extent != Extent::Body && extent != Extent::Legs; }
  bool showsTorso() const { return extent != Extent::Head && extent != Extent::Legs; }
  bool showsLegs() const { return extent != Extent::Head && extent != Extent::Upper; }
  bool shows(int anchor) const;
  double turn() const;
  const Image* handDrawing(int arm) const;

  void drawLegs(BodyPainter& body) const;
  void drawHead(Brush& brush) const;
  void drawBackOfHead(Brush& brush) const;
  void drawFace(Brush& brush) const;

  Rect enclose() const;

  Skeleton skeleton;
  const Costume& costume;
  Expression expression;
  std::array<Grip, 2> grips;
  Extent extent;
  bool back;
  /// Worked out once: a pose is drawn several times, once for each of its layers, and its bounds and anchors are
  /// asked for many times a frame.
  Matrix head, face;
  std::array<Matrix, 2> hands, feet;
  Rect enclosing;
};

}  // namespace runtime::rig
