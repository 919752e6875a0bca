#include "runtime/RasterCache.h"

#include <algorithm>

namespace runtime {

namespace {
constexpr double BUDGET_PIXELS = 10e6, NEW_PIXELS_A_FRAME = 300e3;
constexpr size_t MOST_RASTERS = 1500;
}  // namespace

void RasterCache::add(std::shared_ptr<Raster> raster) {
  newPixels += raster->area.width * raster->area.height;
  rasters.push_back(std::move(raster));
}

bool RasterCache::isBusy() const { return newPixels > NEW_PIXELS_A_FRAME; }

bool RasterCache::admits(const Rect& area) const { return newPixels + area.width * area.height <= NEW_PIXELS_A_FRAME; }

void RasterCache::endFrame() {
  newPixels = 0;
  standInsThisFrame = 0;
  std::ranges::stable_sort(rasters, std::greater{}, [](const auto& raster) { return raster->lastUsed; });
  double pixels = 0;
  size_t count = 0;
  std::erase_if(rasters, [&](const auto& raster) {
    for (const auto& tile : raster->tiles)
      pixels += tile.pixels || raster->whole ? tile.area.width * tile.area.height : 0;
    return (++count > MOST_RASTERS || pixels > BUDGET_PIXELS) && raster->lastUsed < drawnFrames;
  });
  ++drawnFrames;
}

}  // namespace runtime
