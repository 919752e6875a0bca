/*
 * Turns a bent limb into a short line of points, and puts strokes, fills, ellipses and images on a
 * Cairo canvas. A Hose samples its limb once, in the constructor, and keeps the running distance
 * at each point, so that stretches can be cut out by length. The Brush traces such points as a
 * path, which the stroke or fill after it uses up.
 */
#include "runtime/rig/Brush.h"

#include <cairo.h>

#include "runtime/rig/Plane.h"

namespace runtime::rig {

Hose::Hose(const Limb& limb, double rounding) {
  const Point back = limb.root - limb.joint, on = limb.end - limb.joint;
  const double fold = dot(unit(back), unit(on));
  const double radius =
      std::min({rounding, rig::length(back) * 0.6, rig::length(on) * 0.6}) * mix(1, 0.3, ramp(fold, -0.2, 0.8));
  const Point before = limb.joint + unit(back) * radius, after = limb.joint + unit(on) * radius;
  // A bent limb fills the arrays exactly: root, 7 curve points and end make 9. A nearly straight
  // one needs 1 + 3 + 1 = 5.
  const int pieces = fold < -0.9 ? 2 : MOST_PIECES;
  points[count++] = limb.root;
  for (int i = 0; i <= pieces; ++i) points[count++] = curveAt(before, limb.joint, after, 1.0 * i / pieces);
  points[count++] = limb.end;
  distances[0] = 0;
  for (size_t i = 1; i < count; ++i) distances[i] = distances[i - 1] + rig::length(points[i] - points[i - 1]);
}

// Walks to the segment that holds the distance. Below 0 or beyond the length, the first or last
// segment is carried on in a straight line.
Point Hose::at(double distance) const {
  size_t next = 1;
  while (next + 1 < count && distances[next] < distance) ++next;
  return points[next - 1] + unit(points[next] - points[next - 1]) * (distance - distances[next - 1]);
}

Hose::Points Hose::part(double from, double to) const {
  Points result;
  if (to <= from) return result;
  result.push_back(at(from));
  for (size_t i = 1; i + 1 < count; ++i) {
    // Bend points within one unit of a cut are dropped, as they would leave tiny segments beside
    // it.
    if (distances[i] > from + 1 && distances[i] < to - 1) result.push_back(points[i]);
  }
  result.push_back(at(to));
  return result;
}

void Brush::trace(std::span<const Point> points) {
  cairo_new_path(canvas.cairo());
  for (const Point point : points) cairo_line_to(canvas.cairo(), point.x, point.y);
}

void Brush::stroke(double width, Color color, Ends ends) {
  cairo_t* cairo = canvas.cairo();
  canvas.setColor(color);
  cairo_set_line_width(cairo, width);
  cairo_set_line_cap(cairo, ends == Ends::Round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cairo);
}

void Brush::line(std::span<const Point> points, double width, Color color, Ends ends) {
  trace(points);
  stroke(width, color, ends);
}

void Brush::fill(std::span<const Point> points, Color color) {
  trace(points);
  canvas.setColor(color);
  cairo_fill(canvas.cairo());
}

void Brush::outline(std::span<const Point> points, double width) {
  trace(points);
  cairo_close_path(canvas.cairo());
  stroke(width, INK, Ends::Cut);
}

void Brush::ellipse(Point centre, double radiusX, double radiusY, Color color) {
  // A zero radius would make the matrix singular, and Cairo stops drawing in a context that is
  // given one.
  if (radiusX <= 0 || radiusY <= 0) return;
  const Canvas::Saved saved(canvas, Matrix::placing(centre, radiusX, radiusY));
  cairo_new_path(canvas.cairo());
  cairo_arc(canvas.cairo(), 0, 0, 1, 0, 2 * std::numbers::pi);
  canvas.setColor(color);
  cairo_fill(canvas.cairo());
}

void Brush::stamp(const Image* image, const Matrix& where) {
  if (!image || !where.invertible()) return;
  const Canvas::Saved saved(canvas, where);
  image->draw(canvas);
}

bool Brush::mirrored() const {
  const Matrix now = canvas.matrix();
  return now.a * now.d < now.b * now.c;
}

}  // namespace runtime::rig
