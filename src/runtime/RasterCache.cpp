#include "runtime/RasterCache.h"

#include <algorithm>

namespace runtime {

namespace {
constexpr double BUDGET_PIXELS = 10e6;
constexpr size_t MOST_RASTERS = 1500;
}  // namespace

void RasterCache::endFrame() {
  std::ranges::stable_sort(rasters, std::greater{}, [](const auto& raster) { return raster->lastUsed; });
  double pixels = 0;
  size_t count = 0;
  std::erase_if(rasters, [&](const auto& raster) {
    for (const auto& tile : raster->tiles) pixels += tile.pixels ? tile.area.width * tile.area.height : 0;
    return (++count > MOST_RASTERS || pixels > BUDGET_PIXELS) && raster->lastUsed < drawnFrames;
  });
  ++drawnFrames;
}

}  // namespace runtime
