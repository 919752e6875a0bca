#pragma once

#include <algorithm>

namespace runtime {

struct Point {
  double x = 0, y = 0;

  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  Point operator*(double factor) const { return {x * factor, y * factor}; }
  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Point p) const { return !empty() && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
  bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
  bool holds(const Rect& other) const {
    return !empty() && other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
  }
  Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
  /// The smallest rectangle with whole coordinates that holds this one.
  Rect roundedOut() const;
  /// An empty rectangle adds nothing.
  Rect united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    const double left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
  }
  Rect intersected(const Rect& other) const {
    const double left = std::max(x, other.x), top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    return common.empty() ? Rect{} : common;
  }
  bool operator==(const Rect&) const = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  /// Scales, then turns clockwise by `degrees`, then moves to `at`.
  static Matrix placing(Point at, double scaleX = 1, double scaleY = 1, double degrees = 0);
  /// Applies `inner` first.
  Matrix operator*(const Matrix& inner) const;
  Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Rect map(const Rect& rect) const;
  bool invertible() const;
  /// The identity for a transform that cannot be inverted.
  Matrix inverted() const;
  bool operator==(const Matrix&) const = default;
};

struct Color {
  double red = 0, green = 0, blue = 0, alpha = 1;

  static constexpr Color rgb(unsigned value, double alpha = 1) {
    return {(value >> 16 & 255) / 255.0, (value >> 8 & 255) / 255.0, (value & 255) / 255.0, alpha};
  }
  bool operator==(const Color&) const = default;
};

}  // namespace runtime
