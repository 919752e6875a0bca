#pragma once

#include <cmath>

#include "runtime/Canvas.h"
#include "runtime/DisplayObject.h"
#include "runtime/Survey.h"

namespace runtime {

/// A filled rectangle. A transparent one is a tap area or a drop zone.
class Box : public DisplayObject {
 public:
  Box(const Rect& area, Color fill, double cornerRadius = 0) : rect(area), color(fill), radius(cornerRadius) {
    markAsArt();
  }

  void drawContent(Canvas& canvas, double opacity) const override {
    if (color.alpha > 0) canvas.fill(rect, {color.red, color.green, color.blue, color.alpha * opacity}, radius);
  }
  bool covers(Point local) const override { return rect.contains(local); }

 protected:
  Rect contentBounds(const Matrix& through) const override { return through.map(rect); }
  void surveyContent(Survey& survey, const Matrix& screen, double opacity) const override {
    // A tap area draws nothing, and a rectangle on whole pixels fills them alike through any clip: edges beyond the
    // screen, as a veil's, are never drawn.
    const Rect seen = screen.map(rect).intersected(survey.visibleArea());
    const bool whole = radius <= 0 && screen.b == 0 && screen.c == 0 && seen == seen.roundedOut();
    surveyAsOne(survey, screen, opacity, color.alpha <= 0 || whole);
  }
  Rect opaqueArea(const Matrix& screen, double opacity, const Rect& visible) const override {
    if (color.alpha * opacity < 1 || radius > 0 || screen.b != 0 || screen.c != 0) return {};
    // The pixels that its edges only partly cover are smoothed.
    const Rect area = screen.map(rect);
    const double left = std::ceil(area.x), top = std::ceil(area.y);
    return Rect{left, top, std::floor(area.right()) - left, std::floor(area.bottom()) - top}.intersected(visible);
  }

 private:
  Rect rect;
  Color color;
  double radius;
};

}  // namespace runtime
