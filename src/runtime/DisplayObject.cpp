/*
 * Places, measures, surveys and draws one node of the display tree, leaving its actual content to
 * virtual methods. Drawing runs from draw through drawFaded, which decides whether anything is
 * due, to drawPlaced, which either draws straight onto the canvas or hands over to drawLook for a
 * picture of its own. A survey takes the same decisions without painting, and leaves on the object
 * the marks by which a later drawing skips it. The two paths must therefore agree on visibility,
 * opacity, masks and what counts as reworked.
 */
#include "runtime/DisplayObject.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/Look.h"
#include "runtime/RasterCache.h"
#include "runtime/Runtime.h"
#include "runtime/Survey.h"

namespace runtime {

namespace {

Surface emptyShape(const Pixels& like) {
  return ownSurface(cairo_image_surface_create(CAIRO_FORMAT_A8, like.width(), like.height()));
}

/// Adds the source's alpha to the shape at so many places on a circle. Shifts by whole pixels need no resampling.
void stamp(const Surface& shape, const Surface& source, double radius, int places) {
  // The ADD operator sums alpha and stops at full, so overlapping stamps merge into one solid
  // shape instead of wrapping round.
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(shape.get()), cairo_destroy);
  cairo_set_operator(cr.get(), CAIRO_OPERATOR_ADD);
  for (int i = 0; i < places; ++i) {
    const double angle = 2 * std::numbers::pi * i / places;
    cairo_set_source_surface(cr.get(), source.get(), std::round(radius * std::cos(angle)),
                             std::round(radius * std::sin(angle)));
    cairo_paint(cr.get());
  }
}

Surface shapeOf(const Pixels& pixels) {
  Surface shape = emptyShape(pixels);
  stamp(shape, pixels.surface(), 0, 1);
  return shape;
}

void outline(Canvas& canvas, Color color, double width) {
  const Surface shape = shapeOf(canvas.target()), grown = emptyShape(canvas.target());
  // With a width of 8, the outer ring's 24 stamps lie about 2 pixels apart. The inner ring at 4
  // fills the gap that a thin stroke would otherwise leave between itself and the outer ring.
  stamp(grown, shape, width, 24);
  stamp(grown, shape, width / 2, 8);
  canvas.setMatrix({});
  canvas.setColor(color);
  // DEST_OVER lays the colour beneath what is already there, so the grown shape shows only round
  // the art and through its translucent pixels.
  cairo_set_operator(canvas.cairo(), CAIRO_OPERATOR_DEST_OVER);
  cairo_mask_surface(canvas.cairo(), grown.get(), 0, 0);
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

// The chain of parents must end at the runtime's root: a detached subtree is not shown, however
// visible its objects are.
bool DisplayObject::shown() const { return drawn() && (owner ? owner->shown() : this == &Runtime::current().root()); }

// The local bounds leave out the object's own scale, so the result replaces the old scale: 40
// units wide and asked for 100, it gets 2.5. An object without width keeps its scale, which avoids
// a division by zero.
void DisplayObject::setWidth(double value) {
  if (const double natural = localBounds().width; natural > 0) setScaleX(value / natural);
}

void DisplayObject::setHeight(double value) {
  if (const double natural = localBounds().height; natural > 0) setScaleY(value / natural);
}

// The pivot is moved to the origin before scaling and turning, so it lands on the position. With
// pivot (10, 0), position (50, 50) and scale 2, the point (10, 0) goes to (50, 50) and (15, 0) to
// (60, 50).
Matrix DisplayObject::matrix() const {
  const Matrix placing = Matrix::placing(position(), scaleX(), scaleY(), rotation());
  return look ? placing * Matrix::placing(look->pivot * -1) : placing;
}

Matrix DisplayObject::stageMatrix() const { return owner ? owner->stageMatrix() * matrix() : matrix(); }

// The signals are made on first request, so an object that no one listens to carries only a null
// pointer.
Signal<const PointerEvent&>& DisplayObject::onPointer(PointerKind kind) {
  if (!pointerSignals) pointerSignals = std::make_shared<decltype(pointerSignals)::element_type>();
  return (*pointerSignals)[static_cast<size_t>(kind)];
}

Rect DisplayObject::boundsThrough(const Matrix& through) const {
  Rect bounds = contentBounds(through);
  if (!look || bounds.empty()) return bounds;
  if (look->mask) bounds = bounds.intersected(through.map(*look->mask));
  // The outline's width is in the object's units and is scaled by the length of the transformed x
  // axis: 3 units at scale 2 add 6. It comes after the mask, since the outline is drawn round the
  // masked shape.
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
  // The marks count only if they come from the very survey this drawing relies on; those of
  // another survey may describe an older state.
  if (const Hiding* hiding = Hiding::current; hiding && hiding->survey != 0 && surveyedIn == hiding->survey) {
    // An object that added no entry has -1, which would pass as lying below everything, so it is
    // ruled out first. With hiddenBelow at 10, a last entry of 9 is skipped and one of 10 is
    // drawn.
    if (lastEntry >= 0 && lastEntry < hiding->hiddenBelow) return;
    // Each part of the screen is drawn on its own: what touches none of its pixels is left out there.
    if (!hiding->area.empty() && surveyedArea && !surveyedArea->overlaps(hiding->area)) return;
  }
  const unsigned standIns = Image::standIns();
  drawPlaced(canvas, opacity);
  if (!canvas.oneOff && Image::standIns() != standIns) standInFrame = Runtime::current().rasterCache().frame();
}

bool DisplayObject::unsettled() const { return standInFrame >= Runtime::current().rasterCache().frame() - 1; }

void DisplayObject::drawPlaced(Canvas& canvas, double opacity) const {
  const Canvas::Saved saved(canvas, matrix());
  const bool reworked = look && (look->maskImage || look->grey || look->outlineWidth > 0 || tintAmount > 0);
  // Content that cannot fade itself is drawn opaque and faded as a whole, or overlapping parts
  // would show through one another.
  if (reworked || (opacity < 1 && !fadesItself())) return drawLook(canvas, opacity);
  if (look && look->mask) canvas.clip(*look->mask, look->maskRadius);
  drawContent(canvas, opacity);
}

void DisplayObject::survey(Survey& survey, const Matrix& outer, double opacity) const {
  const size_t before = survey.entries().size();
  // What is drawn apart and reworked as a whole may reach further than its parts, as an outline does.
  const bool apart = !survey.folds();
  const Rect reached = survey.reachOf([&] { surveyOwn(survey, outer, opacity); });
  surveyedArea = apart ? std::optional(reached) : std::nullopt;
  surveyedIn = survey.serial();
  lastEntry = survey.entries().size() > before ? static_cast<long>(survey.entries().size()) - 1 : -1;
}

void DisplayObject::surveyOwn(Survey& survey, const Matrix& outer, double opacity) const {
  opacity *= std::clamp(alpha(), 0.0, 1.0);
  const Matrix screen = outer * matrix();
  if (!drawn() || opacity <= 0 || !screen.invertible()) return;
  const bool reworked = look && (look->maskImage || look->grey || look->outlineWidth > 0 || tintAmount > 0);
  if (reworked) {
    // Drawn apart and then reworked: its pixels depend on all of it together.
    std::optional<Survey::Folding> parts(survey);
    surveyContent(survey, screen, 1);
    if (look->maskImage) survey.addChoice(look->maskImage.get(), screen, boundsThrough(screen));
    // The parts were surveyed at full opacity, so the opacity has to enter here, or a fade would
    // leave the entry's state unchanged.
    const Digest state = Digest() << parts->state() << look.get() << tintAmount << opacity << screen;
    // Folding has to end before the add, so that the whole becomes an entry of the survey itself
    // and not one more folded part.
    parts.reset();
    return survey.add(serial(), state.value(), boundsThrough(screen), unsettled());
  }
  // Both stay in force until the method returns, and so enclose the surveyContent call below.
  std::optional<Survey::Clipping> masked, faded;
  if (look && look->mask) {
    // As drawPlaced clips to it: a rectangle on the screen's axes stays one.
    const bool boxed = look->maskRadius <= 0 && screen.b == 0 && screen.c == 0;
    masked.emplace(survey, screen.map(*look->mask), (Digest() << look.get() << screen).value(), boxed);
  }
  if (opacity < 1 && !fadesItself()) {
    // Drawn apart and laid on at one opacity: each pixel depends only on the parts that cover it, drawn opaque.
    faded.emplace(survey, survey.visibleArea(), (Digest() << serial() << opacity).value());
    return surveyContent(survey, screen, 1);
  }
  surveyContent(survey, screen, opacity);
}

void DisplayObject::surveyContent(Survey& survey, const Matrix& screen, double opacity) const {
  surveyAsOne(survey, screen, opacity, false);
}

void DisplayObject::surveyAsOne(Survey& survey, const Matrix& screen, double opacity, bool copied, bool picture) const {
  // Opacity and transform are mixed in here, which is why contentState leaves them out.
  const std::uint64_t state = (Digest() << contentState() << opacity << screen).value();
  const Rect cover = opaqueArea(screen, opacity, survey.visibleArea());
  if (copied) return survey.addCopy(serial(), state, contentBounds(screen), unsettled(), cover);
  if (picture) return survey.addPicture(serial(), state, contentBounds(screen), unsettled(), cover);
  survey.add(serial(), state, contentBounds(screen), unsettled(), cover);
}

void DisplayObject::drawLook(Canvas& target, double opacity) const {
  // An object may come here without a look, merely to be faded or tinted.
  static const Look PLAIN;
  const Look& style = look ? *look : PLAIN;
  const Matrix matrix = target.matrix();
  // Under the identity matrix the visible area is in pixels, as are the area below and the final
  // paint.
  target.setMatrix({});
  // An outline reaches in from what lies just out of view.
  const double reach = style.outlineWidth * std::hypot(matrix.a, matrix.b);
  const Rect area = boundsThrough(matrix).intersected(target.visibleArea().grown(reach)).roundedOut();
  if (area.empty() || target.visibleArea().empty()) return;

  Canvas canvas(Pixels(area.width, area.height));
  canvas.oneOff = target.oneOff;
  // Shifts the area's corner to the new canvas's origin: with the area at (100, 40), what belongs
  // at pixel (130, 60) is drawn at (30, 20).
  canvas.setMatrix(Matrix::placing({-area.x, -area.y}) * matrix);
  cairo_t* cr = canvas.cairo();
  {
    // The mask's clip must end with this block, or it would cut off the outline drawn later.
    const Canvas::Saved saved(canvas);
    if (style.mask) canvas.clip(*style.mask, style.maskRadius);
    drawContent(canvas, 1);
  }
  if (style.maskImage) {
    // The mask image is gathered in a group first, so that DEST_IN applies it once as a whole and
    // keeps the content only as far as the mask is opaque.
    cairo_push_group(cr);
    style.maskImage->draw(canvas);
    cairo_pop_group_to_source(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_paint(cr);
  }
  if (style.grey) {
    cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
    canvas.setColor({});
    cairo_identity_matrix(cr);
    // Masking with the picture's own alpha keeps the transparent surroundings from being painted.
    cairo_mask_surface(cr, shapeOf(canvas.target()).get(), 0, 0);
  }
  if (tintAmount > 0) {
    // ATOP keeps the alpha as it is: an amount of 0.25 mixes a quarter of the tint into the art
    // and nothing outside it.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    canvas.setColor(style.tint);
    cairo_paint_with_alpha(cr, std::min(tintAmount, 1.0));
  }
  // Coming last, the outline follows the masked shape and keeps its own colour, neither greyed nor
  // tinted.
  if (reach > 0) outline(canvas, style.outline, reach);
  target.paint(canvas.target(), area, opacity);
}

}  // namespace runtime
