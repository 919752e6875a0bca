/*
 * Puts Cairo image surfaces and contexts behind pixel buffers, rectangles and matrices. A buffer
 * is a counted reference to a surface, so a canvas drawing on it keeps it alive. Transform, clip
 * and source colour are state of the Cairo context: they last from call to call until a Saved
 * scope ends. Painting one buffer onto another first combines the transforms; if the result merely
 * moves the pixels, they are laid on directly, otherwise through a rounded inverse matrix that
 * does not depend on the clip.
 */
#include "runtime/Canvas.h"

#include <cairo.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace runtime {

Surface ownSurface(cairo_surface_t* surface) { return {surface, cairo_surface_destroy}; }

Pixels::Pixels(int width, int height)
    : pixels(ownSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1)))) {}

// Picks the memory by size: 100 by 100 pixels take 40,000 bytes and come from the ordinary
// constructor, while 200 by 200 take 160,000 and get a mapping of their own.
Pixels Pixels::apart(int width, int height) {
  width = std::max(width, 1), height = std::max(height, 1);
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  const size_t bytes = static_cast<size_t>(stride) * height;
  // A few pages or less would waste much of its last page, and small pieces leave small holes.
  constexpr size_t SMALLEST = 64 << 10;
  if (bytes < SMALLEST) return {width, height};
  // Fresh pages are zero: transparent.
  void* data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // Without a mapping the ordinary constructor still gives transparent pixels, so callers need not
  // handle this case.
  if (data == MAP_FAILED) return {width, height};
  Pixels pixels(static_cast<unsigned char*>(data), width, height, stride);
  // Cairo tells user data apart by the address of its key, so the key has to stay in place for as
  // long as surfaces carry it.
  static const cairo_user_data_key_t MAPPED{};
  struct Mapping {
    void* data;
    size_t bytes;
  };
  // Cairo does not free memory that it was handed, so the unmapping is tied to the surface. It
  // runs when the last reference goes, be it that of a copy or of a canvas.
  cairo_surface_set_user_data(pixels.pixels.get(), &MAPPED, new Mapping{data, bytes}, [](void* mapping) {
    const auto* own = static_cast<Mapping*>(mapping);
    munmap(own->data, own->bytes);
    delete own;
  });
  return pixels;
}

Pixels::Pixels(unsigned char* data, int width, int height, int stride)
    : pixels(ownSurface(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, stride))) {}

int Pixels::width() const { return cairo_image_surface_get_width(pixels.get()); }

int Pixels::height() const { return cairo_image_surface_get_height(pixels.get()); }

int Pixels::stride() const { return cairo_image_surface_get_stride(pixels.get()); }

// Flushing makes Cairo finish pending drawing before the memory is read directly.
const unsigned char* Pixels::data() const {
  cairo_surface_flush(pixels.get());
  return cairo_image_surface_get_data(pixels.get());
}

// The value has alpha in its top byte and premultiplied colours below. x and y must lie within the
// pixels, as nothing checks them here.
unsigned Pixels::argb(int x, int y) const {
  unsigned value = 0;
  std::memcpy(&value, data() + static_cast<size_t>(y) * stride() + x * sizeof value, sizeof value);
  return value;
}

// Keeps the stride of the whole, so that stepping down a row still lands in the same column. With
// left at 10, each row begins 40 bytes further in.
Pixels Pixels::columns(int left, int count) const {
  return {cairo_image_surface_get_data(pixels.get()) + left * sizeof(unsigned), count, height(), stride()};
}

// With a stride of 400, a part at x 2 and y 3 begins 3 * 400 + 2 * 4 = 1208 bytes in. Fractions
// would be cut off.
Pixels Pixels::part(const Rect& rect) const {
  const auto x = static_cast<size_t>(rect.x), y = static_cast<size_t>(rect.y);
  return {cairo_image_surface_get_data(pixels.get()) + y * stride() + x * sizeof(unsigned),
          static_cast<int>(rect.width), static_cast<int>(rect.height), stride()};
}

std::vector<unsigned char> Pixels::png() const {
  std::vector<unsigned char> bytes;
  // Cairo hands over the file in chunks and passes the vector back as the closure, since a plain
  // function pointer cannot capture it.
  const auto append = [](void* closure, const unsigned char* chunk, unsigned length) {
    auto& out = *static_cast<std::vector<unsigned char>*>(closure);
    out.insert(out.end(), chunk, chunk + length);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_write_to_png_stream(pixels.get(), append, &bytes);
  return bytes;
}

bool Pixels::savePng(const std::string& path) const {
  return cairo_surface_write_to_png(pixels.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

std::optional<Pixels> Pixels::readPng(const std::string& path) {
  Surface read = ownSurface(cairo_image_surface_create_from_png(path.c_str()));
  // On failure Cairo returns a surface in an error state rather than null, so the status has to be
  // asked for.
  if (cairo_surface_status(read.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  // Pixels all opaque are written without alpha, and read back with it filled in.
  const auto format = cairo_image_surface_get_format(read.get());
  // Both formats take four bytes a pixel with the colours in the same places, which argb() and
  // part() count on.
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return std::nullopt;
  return Pixels(std::move(read));
}

Canvas::Canvas(const Pixels& target) : pixels(target), context(cairo_create(target.surface().get()), cairo_destroy) {
  cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);
}

// Saves before transforming, so that the destructor undoes the transform too, along with a clip
// that a flat one leaves behind.
Canvas::Saved::Saved(Canvas& target, const Matrix& transform) : canvas(target) {
  cairo_save(canvas.cairo());
  canvas.transform(transform);
}

Canvas::Saved::~Saved() { cairo_restore(canvas.cairo()); }

Matrix Canvas::matrix() const {
  cairo_matrix_t m;
  cairo_get_matrix(cairo(), &m);
  return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

void Canvas::transform(const Matrix& inner) { setMatrix(matrix() * inner); }

// After a flat transform the old matrix stays and the clip is empty, so nothing more is drawn
// until an enclosing Saved ends.
void Canvas::setMatrix(const Matrix& next) {
  // A flat transform would put the context in an error state for good; nothing shows through it anyway.
  if (!next.invertible()) return clip(Rect{});
  const cairo_matrix_t m{next.a, next.b, next.c, next.d, next.tx, next.ty};
  cairo_set_matrix(cairo(), &m);
}

// Cairo intersects the new clip with the one in force, so a clip can shrink here but not grow;
// Saved brings the larger one back.
void Canvas::clip(const Rect& rect, double cornerRadius) {
  addRect(rect, cornerRadius);
  cairo_clip(cairo());
}

// The rectangles go into one path, because clipping to them one after another would leave their
// intersection. An empty list leaves nothing to draw on.
void Canvas::clipToUnion(const std::vector<Rect>& rects) {
  cairo_new_path(cairo());
  for (const Rect& rect : rects) addRect(rect);
  cairo_clip(cairo());
}

// This is the box around the clip, so after clipToUnion it can take in gaps where nothing can be
// drawn.
Rect Canvas::visibleArea() const {
  double left, top, right, bottom;
  cairo_clip_extents(cairo(), &left, &top, &right, &bottom);
  return {left, top, right - left, bottom - top};
}

void Canvas::setColor(Color color) { cairo_set_source_rgba(cairo(), color.red, color.green, color.blue, color.alpha); }

void Canvas::addRect(const Rect& rect, double cornerRadius) {
  // Two corners must fit along the shorter side: a 40 by 10 rectangle with a radius of 8 gets 5,
  // which makes its short ends half circles.
  const double r = std::min({cornerRadius, rect.width / 2, rect.height / 2});
  if (r <= 0) return cairo_rectangle(cairo(), rect.x, rect.y, rect.width, rect.height);
  constexpr double QUARTER = std::numbers::pi / 2;
  // Without a new sub-path, Cairo would join the first arc to the current point by a line.
  cairo_new_sub_path(cairo());
  cairo_arc(cairo(), rect.right() - r, rect.y + r, r, -QUARTER, 0);
  cairo_arc(cairo(), rect.right() - r, rect.bottom() - r, r, 0, QUARTER);
  cairo_arc(cairo(), rect.x + r, rect.bottom() - r, r, QUARTER, 2 * QUARTER);
  cairo_arc(cairo(), rect.x + r, rect.y + r, r, 2 * QUARTER, 3 * QUARTER);
  cairo_close_path(cairo());
}

void Canvas::fill(const Rect& rect, Color color, double cornerRadius) {
  setColor(color);
  addRect(rect, cornerRadius);
  cairo_fill(cairo());
}

void Canvas::paint(const Pixels& pixels, const Rect& into, double alpha) {
  const Saved saved(*this,
                    Matrix::placing({into.x, into.y}, into.width / pixels.width(), into.height / pixels.height()));
  const Matrix m = matrix();
  // Scale and rotation decide, not position: 100 pixels over a width of 50 give a scale of 0.5 and
  // are resampled, while an offset of 0.5 alone stays on the direct path.
  if (m.a != 1 || m.b != 0 || m.c != 0 || m.d != 1) return paintResampled(pixels, resampling(m), alpha);
  cairo_set_source_surface(cairo(), pixels.surface().get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cairo()), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(cairo(), alpha);
}

// The grid rounds a factor of 1/3 to 10923/32768. The squared length of the horizontal axis
// chooses the filter: a scale of 0.5 gives 0.25 and is bilinear, one of 0.4 gives 0.16 and keeps
// Cairo's default.
Canvas::Resampling Canvas::resampling(const Matrix& m) {
  // Resampling steps along each row from where the clip lets it begin, in fixed point with 16 bits of fraction, and
  // Cairo nudges the transform to agree with its own at the middle of what is drawn. A transform on a grid that
  // those steps hold exactly gives each pixel alike whatever the clip: a frame redrawn in part matches one drawn
  // whole. Moved by whole pixels, it stays on that grid.
  const auto grid = [](double value, double step) { return std::round(value / step) * step; };
  const Matrix inverse = m.inverted();
  constexpr double STEP = 1.0 / (1 << 15);
  // Cairo's default filter is smoother when shrinking a lot, but ten times as slow.
  return {{grid(inverse.a, STEP), grid(inverse.b, STEP), grid(inverse.c, STEP), grid(inverse.d, STEP),
           grid(inverse.tx, STEP / 2), grid(inverse.ty, STEP / 2)},
          m.a * m.a + m.b * m.b > 0.2};
}

void Canvas::paintResampled(const Pixels& pixels, const Resampling& resampled, double alpha) {
  const Saved saved(*this);
  const Matrix& m = resampled.toPixels;
  const cairo_matrix_t toPixels{m.a, m.b, m.c, m.d, m.tx, m.ty};
  // A pattern's matrix leads from the context's coordinates to the pattern's. Under the identity
  // those coordinates are the target's pixels, as toPixels expects; the clip stays where it was on
  // the target.
  cairo_identity_matrix(cairo());
  cairo_set_source_surface(cairo(), pixels.surface().get(), 0, 0);
  cairo_pattern_set_matrix(cairo_get_source(cairo()), &toPixels);
  if (resampled.bilinear) cairo_pattern_set_filter(cairo_get_source(cairo()), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(cairo(), alpha);
}

}  // namespace runtime
