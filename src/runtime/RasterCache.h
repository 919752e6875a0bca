#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "runtime/Canvas.h"

namespace runtime {

/// An image's pixels under one scale and rotation, in tiles that are painted when they first come into view.
struct Raster {
  struct Tile {
    Rect area;  ///< In whole pixels, relative to the image's origin.
    std::once_flag painted;
    std::optional<Pixels> pixels;
  };

  Matrix linear;
  std::deque<Tile> tiles;
  long lastUsed = 0;
};

/// Owns the pixels that images remember, and lets go of those not drawn for a while.
class RasterCache {
 public:
  long frame() const { return drawnFrames; }
  void add(std::shared_ptr<Raster> raster) { rasters.push_back(std::move(raster)); }
  void endFrame();

 private:
  std::vector<std::shared_ptr<Raster>> rasters;
  long drawnFrames = 0;
};

}  // namespace runtime
