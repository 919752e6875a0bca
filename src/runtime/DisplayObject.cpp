#include "runtime/DisplayObject.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/Look.h"
#include "runtime/Runtime.h"

namespace runtime {

namespace {

using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

Pattern popGroup(cairo_t* cr) { return {cairo_pop_group(cr), cairo_pattern_destroy}; }

/// Repaints the open group through `change`, which gets what has been drawn so far.
template <typename Change>
void rework(cairo_t* cr, Change change) {
  const Pattern picture = popGroup(cr);
  cairo_push_group(cr);
  change(picture.get());
}

void paintPattern(cairo_t* cr, cairo_pattern_t* pattern) {
  cairo_set_source(cr, pattern);
  cairo_paint(cr);
}

void stampAround(Canvas& canvas, cairo_pattern_t* shape, double radius, int stamps) {
  const Matrix matrix = canvas.matrix(), back = matrix.inverted();
  for (int i = 0; i < stamps; ++i) {
    const double angle = 2 * std::numbers::pi * i / stamps;
    // Shifts by whole pixels need no resampling.
    const Point shift = matrix.map(Point{radius * std::cos(angle), radius * std::sin(angle)}) - matrix.map(Point{});
    const Canvas::Saved saved(canvas, back * Matrix::placing({std::round(shift.x), std::round(shift.y)}) * matrix);
    cairo_mask(canvas.cairo(), shape);
  }
}

}  // namespace

std::string DisplayObject::path() const {
  const std::string above = owner ? owner->path() : "";
  return above.empty() || instanceName.empty() ? above + instanceName : above + "." + instanceName;
}

bool DisplayObject::isUnder(const DisplayObject& ancestor) const {
  return this == &ancestor || (owner && owner->isUnder(ancestor));
}

void DisplayObject::removeFromParent() {
  if (owner) owner->removeChild(*this);
}

bool DisplayObject::shown() const { return drawn() && (owner ? owner->shown() : this == &Runtime::current().root()); }

void DisplayObject::setWidth(double value) {
  if (const double natural = localBounds().width; natural > 0) setScaleX(value / natural);
}

void DisplayObject::setHeight(double value) {
  if (const double natural = localBounds().height; natural > 0) setScaleY(value / natural);
}

Matrix DisplayObject::matrix() const {
  const Matrix placing = Matrix::placing(position(), scaleX(), scaleY(), rotation());
  return look ? placing * Matrix::placing(look->pivot * -1) : placing;
}

Matrix DisplayObject::stageMatrix() const { return owner ? owner->stageMatrix() * matrix() : matrix(); }

Signal<const PointerEvent&>& DisplayObject::onPointer(PointerKind kind) {
  if (!pointerSignals) pointerSignals = std::make_shared<decltype(pointerSignals)::element_type>();
  return (*pointerSignals)[static_cast<size_t>(kind)];
}

Rect DisplayObject::boundsThrough(const Matrix& through) const {
  Rect bounds = contentBounds(through);
  if (!look || bounds.empty()) return bounds;
  if (look->mask) bounds = bounds.intersected(through.map(*look->mask));
  return bounds.grown(look->outlineWidth * std::hypot(through.a, through.b));
}

bool DisplayObject::maskAdmits(Point local) const {
  if (!look || !look->mask) return true;
  return look->maskImage ? look->maskImage->covers(local) : look->mask->contains(local);
}

void DisplayObject::draw(Canvas& canvas) const { drawFaded(canvas, 1); }

void DisplayObject::drawFaded(Canvas& canvas, double opacity) const {
  opacity *= std::clamp(alpha(), 0.0, 1.0);
  if (!drawn() || opacity <= 0) return;
  const Canvas::Saved saved(canvas, matrix());
  const bool reworked = look && (look->maskImage || look->grey || look->outlineWidth > 0 || tintAmount > 0);
  if (reworked || (opacity < 1 && !fadesItself())) return drawLook(canvas, opacity);
  if (look && look->mask) canvas.clip(*look->mask, look->maskRadius);
  drawContent(canvas, opacity);
}

void DisplayObject::drawLook(Canvas& canvas, double opacity) const {
  cairo_t* cr = canvas.cairo();
  const Matrix matrix = canvas.matrix();
  const Rect bounds = boundsThrough(matrix);
  cairo_identity_matrix(cr);
  canvas.clip({std::floor(bounds.x), std::floor(bounds.y), std::ceil(bounds.width) + 1, std::ceil(bounds.height) + 1});
  canvas.transform(matrix);
  if (canvas.visibleArea().empty()) return;

  static const Look PLAIN;
  const Look& style = look ? *look : PLAIN;
  cairo_push_group(cr);
  {
    const Canvas::Saved saved(canvas);
    if (style.mask) canvas.clip(*style.mask, style.maskRadius);
    drawContent(canvas, 1);
  }
  if (style.maskImage) {
    rework(cr, [&](cairo_pattern_t* picture) {
      style.maskImage->draw(canvas);
      cairo_set_operator(cr, CAIRO_OPERATOR_IN);
      paintPattern(cr, picture);
    });
  }
  if (style.grey) {
    rework(cr, [&](cairo_pattern_t* picture) {
      paintPattern(cr, picture);
      cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
      canvas.setColor({});
      cairo_mask(cr, picture);
    });
  }
  if (tintAmount > 0) {
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    canvas.setColor(style.tint);
    cairo_paint_with_alpha(cr, std::min(tintAmount, 1.0));
  }
  if (style.outlineWidth > 0) {
    rework(cr, [&](cairo_pattern_t* picture) {
      canvas.setColor(style.outline);
      stampAround(canvas, picture, style.outlineWidth, 24);
      stampAround(canvas, picture, style.outlineWidth / 2, 8);
      paintPattern(cr, picture);
    });
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, opacity);
}

}  // namespace runtime
