#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Geometry.h"

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace runtime {

using Surface = std::shared_ptr<cairo_surface_t>;
/// Takes over the caller's reference.
Surface ownSurface(cairo_surface_t* surface);

/// Premultiplied 32-bit ARGB pixels, transparent when made. Copies share the pixels.
class Pixels {
 public:
  Pixels(int width, int height);
  /// Transparent pixels, the larger in memory of their own, for pixels that are kept for a while among others that
  /// come and go: let go, they return to the system at once and leave no holes in the heap.
  static Pixels apart(int width, int height);
  /// Draws into memory that stays the caller's.
  Pixels(unsigned char* data, int width, int height, int stride);
  /// The pixels of a surface that others hold too.
  explicit Pixels(Surface surface) : pixels(std::move(surface)) {}

  int width() const;
  int height() const;
  int stride() const;
  const unsigned char* data() const;
  unsigned argb(int x, int y) const;
  /// Some columns of the same memory, which must outlive the result.
  Pixels columns(int left, int count) const;
  /// A rectangle of the same memory, in whole pixels within these, which must outlive the result.
  Pixels part(const Rect& rect) const;
  std::vector<unsigned char> png() const;
  bool savePng(const std::string& path) const;
  /// The pixels of a PNG file as savePng writes them; none where it cannot be read.
  static std::optional<Pixels> readPng(const std::string& path);
  const Surface& surface() const { return pixels; }

 private:
  Surface pixels;
};

/// A Cairo context on some pixels.
class Canvas {
 public:
  explicit Canvas(const Pixels& target);

  /// Puts transform and clip back when it goes out of scope.
  class Saved {
   public:
    explicit Saved(Canvas& canvas, const Matrix& transform = {});
    Saved(const Saved&) = delete;
    ~Saved();

   private:
    Canvas& canvas;
  };

  cairo_t* cairo() const { return context.get(); }
  const Pixels& target() const { return pixels; }
  Matrix matrix() const;
  void setMatrix(const Matrix& next);
  void transform(const Matrix& inner);
  void clip(const Rect& rect, double cornerRadius = 0);
  /// To the union of rectangles that do not overlap.
  void clipToUnion(const std::vector<Rect>& rects);
  /// What can still be drawn on, in the current coordinates.
  Rect visibleArea() const;
  void setColor(Color color);
  void addRect(const Rect& rect, double cornerRadius = 0);
  void fill(const Rect& rect, Color color, double cornerRadius = 0);
  /// Stretches the pixels over `into`.
  void paint(const Pixels& pixels, const Rect& into, double alpha = 1);

  /// How pixels laid on through a transform that does more than move them are resampled: from the target's pixels to
  /// theirs, on the grid of Cairo's fixed point, which gives each pixel alike whatever the clip and wherever the
  /// target begins, and whether smoothly.
  struct Resampling {
    Matrix toPixels;
    bool bilinear;
    bool operator==(const Resampling&) const = default;
  };
  /// For pixels laid on through `m`, from their pixels to the target's; `m` must do more than move them.
  static Resampling resampling(const Matrix& m);
  /// Lays pixels on as resampled, whatever the canvas's transform.
  void paintResampled(const Pixels& pixels, const Resampling& resampled, double alpha = 1);

  /// Set where the result is kept or thrown away, so that the images drawn need not remember their own pixels.
  bool oneOff = false;
  /// With `oneOff`: images that already remember their pixels at the size and angle drawn copy those.
  bool usesHeldPixels = false;

 private:
  Pixels pixels;
  std::shared_ptr<cairo_t> context;
};

}  // namespace runtime
