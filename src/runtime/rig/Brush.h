#pragma once

#include <span>
#include <vector>

#include "runtime/Image.h"
#include "runtime/rig/Skeleton.h"

namespace runtime::rig {

constexpr Color INK = Color::rgb(0x3b2f3f);
constexpr double OUTLINE = 4.6;

/// A limb's line, rounded at the joint and measured along its length.
class Hose {
 public:
  Hose(const Limb& limb, double rounding);

  double length() const { return distances.back(); }
  /// The distance to the middle of the bend.
  double elbow() const { return (distances[1] + distances[distances.size() - 2]) / 2; }
  Point at(double distance) const;
  /// The points from one distance to another.
  std::vector<Point> part(double from, double to) const;

 private:
  std::vector<Point> points;
  std::vector<double> distances;
};

/// The few kinds of mark that a figure is painted with.
class Brush {
 public:
  explicit Brush(Canvas& target) : canvas(target) {}

  enum class Ends { Cut, Round };
  void line(std::span<const Point> points, double width, Color color, Ends ends = Ends::Cut);
  void fill(std::span<const Point> points, Color color);
  void outline(std::span<const Point> points, double width = OUTLINE);
  void disc(Point centre, double radius, Color color) { ellipse(centre, radius, radius, color); }
  void ellipse(Point centre, double radiusX, double radiusY, Color color);
  /// Nothing for null.
  void stamp(const Image* image, const Matrix& where);
  /// Whether marks come out as their mirror image.
  bool mirrored() const;

 private:
  void trace(std::span<const Point> points);
  void stroke(double width, Color color, Ends ends);

  Canvas& canvas;
};

}  // namespace runtime::rig
