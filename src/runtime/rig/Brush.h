#pragma once

#include <array>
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
  /// The bend is at most so many pieces; with the root and the end, the line has at most so many points.
  static constexpr int MOST_PIECES = 6;
  static constexpr size_t MOST_POINTS = MOST_PIECES + 3;
  /// A few of its points, held in place: a figure is painted with many such lines.
  class Points {
   public:
    void push_back(Point point) { points[count++] = point; }
    operator std::span<const Point>() const { return {points.data(), count}; }

   private:
    std::array<Point, MOST_POINTS> points;
    size_t count = 0;
  };

  Hose(const Limb& limb, double rounding);

  double length() const { return distances[count - 1]; }
  /// The distance to the middle of the bend.
  double elbow() const { return (distances[1] + distances[count - 2]) / 2; }
  Point at(double distance) const;
  /// The points from one distance to another.
  Points part(double from, double to) const;

 private:
  std::array<Point, MOST_POINTS> points;
  std::array<double, MOST_POINTS> distances;
  size_t count = 0;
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
