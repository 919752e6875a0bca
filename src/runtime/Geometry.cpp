/*
 * Rounds rectangles out to whole coordinates, and builds, combines and inverts affine transforms.
 * Each function returns a new value and keeps no state, so calls may come in any order.
 */
#include "runtime/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime {

Rect Rect::roundedOut() const {
  if (empty()) return {};
  const double left = std::floor(x), top = std::floor(y);
  // Sizes come from the rounded edges: x 0.5 with width 1 gives 0 to 2, where rounding the width
  // alone would lose the right edge.
  return {left, top, std::ceil(right()) - left, std::ceil(bottom()) - top};
}

Matrix Matrix::placing(Point at, double scaleX, double scaleY, double degrees) {
  if (degrees == 0) return {scaleX, 0, 0, scaleY, at.x, at.y};
  const double angle = degrees * std::numbers::pi / 180, cos = std::cos(angle), sin = std::sin(angle);
  return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, at.x, at.y};
}

Matrix Matrix::operator*(const Matrix& inner) const {
  const Point origin = map(Point{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

Rect Matrix::map(const Rect& rect) const {
  if (rect.empty()) return {};
  const Point centre = map(rect.centre());
  // The upright box around the mapped corners: absolute values keep mirrored sizes positive, and a
  // square of 10 turned by 45 degrees becomes about 14.14 wide.
  const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
  const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

bool Matrix::invertible() const { return std::abs(a * d - b * c) > 1e-8; }

Matrix Matrix::inverted() const {
  if (!invertible()) return {};
  const double det = a * d - b * c;
  // The move is undone through the inverted linear part: scale 2 with tx 10 gives -5, so 10 maps
  // back to 0.
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace runtime
