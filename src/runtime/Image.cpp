#include "runtime/Image.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "runtime/RasterCache.h"
#include "runtime/Runtime.h"

namespace runtime {

namespace {

constexpr double LARGEST_RASTER = 7e6;
constexpr size_t MOST_RASTERS = 24, MOST_SIGHTINGS = 24;

RasterCache& cache() { return Runtime::current().rasterCache(); }

bool alike(const Matrix& m, const Matrix& n) {
  return std::abs(m.a - n.a) + std::abs(m.b - n.b) + std::abs(m.c - n.c) + std::abs(m.d - n.d) < 2e-4;
}

double magnification(const Matrix& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

Rect wholePixels(const Rect& rect) {
  const double left = std::floor(rect.x), top = std::floor(rect.y);
  return {left, top, std::ceil(rect.right()) - left, std::ceil(rect.bottom()) - top};
}

void setMatrix(Canvas& canvas, const Matrix& matrix) {
  cairo_identity_matrix(canvas.cairo());
  canvas.transform(matrix);
}

}  // namespace

Image::Image(const Rect& bounds, Painter paintWith, bool isCostly)
    : area(bounds), painter(std::move(paintWith)), costly(isCostly) {}

Image::Image(const Pixels& pixels, double width, double height)
    : Image({0, 0, width, height}, [=](Canvas& canvas) {
        canvas.paint(pixels, {0, 0, width, height});
      }) {}

void Image::draw(Canvas& canvas, double alpha) const {
  if (!canvas.visibleArea().overlaps(area)) return;
  const Canvas::Saved saved(canvas);
  if (cache().rasterizing > 0) return paint(canvas, alpha);

  const Matrix full = canvas.matrix(), linear{full.a, full.b, full.c, full.d};
  // On whole pixels a remembered picture is a plain copy.
  const Matrix snap = Matrix::placing({std::round(full.tx), std::round(full.ty)});
  auto raster = exactRaster(linear);
  setMatrix(canvas, raster ? snap : snap * linear);
  if (!raster && costly && (raster = rasterToResample(linear))) canvas.transform(raster->linear.inverted());
  if (!raster) return paint(canvas, alpha);
  raster->lastUsed = cache().frame();
  canvas.paint(raster->pixels, raster->area, alpha);
}

void Image::paint(Canvas& canvas, double alpha) const {
  const Matrix matrix = canvas.matrix();
  setMatrix(canvas, {});
  canvas.clip(wholePixels(matrix.map(area)));
  setMatrix(canvas, matrix);
  if (alpha >= 1) return painter(canvas);
  cairo_push_group(canvas.cairo());
  painter(canvas);
  cairo_pop_group_to_source(canvas.cairo());
  cairo_paint_with_alpha(canvas.cairo(), alpha);
}

std::shared_ptr<Raster> Image::exactRaster(const Matrix& linear) const {
  std::erase_if(rasters, [](const auto& raster) { return raster.expired(); });
  for (const auto& held : rasters) {
    if (auto raster = held.lock(); alike(raster->linear, linear)) return raster;
  }
  return seenBefore(linear) ? rasterize(linear) : nullptr;
}

bool Image::seenBefore(const Matrix& linear) const {
  const long frame = cache().frame();
  if (std::ranges::any_of(sightings, [&](const Sighting& seen) {
        // A costly picture that sways would otherwise be painted anew for each angle that comes round again.
        return alike(seen.linear, linear) && (!costly || seen.frame >= frame - 1);
      })) {
    return true;
  }
  if (sightings.size() == MOST_SIGHTINGS) sightings.erase(sightings.begin());
  sightings.push_back({linear, frame});
  return false;
}

std::shared_ptr<Raster> Image::rasterToResample(const Matrix& linear) const {
  const double wanted = magnification(linear);
  for (const auto& held : rasters) {
    auto raster = held.lock();
    if (const double has = magnification(raster->linear); has >= 0.7 * wanted && has <= 2.2 * wanted) return raster;
  }
  // A picture that has outgrown its pixels is likely to grow on.
  const double scale = rasters.empty() ? wanted : 1.5 * wanted;
  return rasterize(Matrix::placing({}, scale, scale));
}

std::shared_ptr<Raster> Image::rasterize(const Matrix& linear) const {
  const Rect covered = wholePixels(linear.map(area));
  if (covered.empty() || covered.width * covered.height > LARGEST_RASTER) return nullptr;
  auto raster = std::make_shared<Raster>(Raster{linear, covered, Pixels(covered.width, covered.height)});
  Canvas canvas(raster->pixels);
  canvas.transform(Matrix::placing({-covered.x, -covered.y}) * linear);
  ++cache().rasterizing;
  painter(canvas);
  --cache().rasterizing;
  if (rasters.size() == MOST_RASTERS) rasters.erase(rasters.begin());
  rasters.push_back(raster);
  cache().add(raster);
  return raster;
}

bool Image::covers(Point point) const {
  if (!area.contains(point)) return false;
  const Pixels probe(1, 1);
  Canvas canvas(probe);
  canvas.transform(Matrix::placing({0.5 - point.x, 0.5 - point.y}));
  ++cache().rasterizing;
  painter(canvas);
  --cache().rasterizing;
  return probe.argb(0, 0) != 0;
}

Pixels Image::render(double density) const {
  Pixels pixels(std::lround(area.width * density), std::lround(area.height * density));
  Canvas canvas(pixels);
  canvas.transform(Matrix::placing({-area.x * density, -area.y * density}, density, density));
  painter(canvas);
  return pixels;
}

}  // namespace runtime
