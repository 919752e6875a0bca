#pragma once

#include <memory>
#include <vector>

#include "runtime/Canvas.h"

namespace runtime {

/// An image's pixels under one scale and rotation.
struct Raster {
  Matrix linear;
  Rect area;  ///< In whole pixels, relative to the image's origin.
  Pixels pixels;
  long lastUsed = 0;
};

/// Owns the pixels that images remember, and lets go of those not drawn for a while.
class RasterCache {
 public:
  long frame() const { return drawnFrames; }
  void add(std::shared_ptr<Raster> raster) { rasters.push_back(std::move(raster)); }
  void endFrame();

  /// Above 0 while a raster is being made; the parts of a remembered picture need not be remembered too.
  int rasterizing = 0;

 private:
  std::vector<std::shared_ptr<Raster>> rasters;
  long drawnFrames = 0;
};

}  // namespace runtime
