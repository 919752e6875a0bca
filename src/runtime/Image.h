#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/Canvas.h"

namespace runtime {

/// A picture that never changes, shared by everything that shows it. It is kept as vectors, so it is sharp at any
/// size, and it remembers its pixels for as long as it is drawn at one size and angle.
class Image {
 public:
  using Painter = std::function<void(Canvas&)>;

  /// `costly` pictures are never painted directly: while they turn or grow, remembered pixels are resampled.
  Image(const Rect& bounds, Painter painter, bool costly = false);
  /// A snapshot that fills `width` x `height` units, whatever its resolution.
  Image(const Pixels& pixels, double width, double height);
  Image(const Image&) = delete;
  ~Image();

  const Rect& bounds() const { return area; }
  double width() const { return area.width; }
  double height() const { return area.height; }
  void draw(Canvas& canvas, double alpha = 1) const;
  /// Whether anything is drawn at the point.
  bool covers(Point point) const;
  /// The picture with `density` pixels to a unit.
  Pixels render(double density = 1) const;

 private:
  friend class RasterCache;
  struct Raster;

  const Raster* rasterFor(const Matrix& linear) const;
  const Raster& rasterize(const Matrix& linear) const;
  const Raster& rasterToResample(const Matrix& linear) const;

  Rect area;
  Painter painter;
  bool costly;
  mutable std::vector<Raster> rasters;
  struct Sighting {
    Matrix linear;
    long frame;
  };
  mutable std::vector<Sighting> sightings;
};

using ImagePtr = std::shared_ptr<const Image>;

}  // namespace runtime
