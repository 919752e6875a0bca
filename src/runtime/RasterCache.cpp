#include "runtime/RasterCache.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "runtime/Workers.h"

namespace runtime {

namespace {
constexpr double BUDGET_PIXELS = 10e6, NEW_PIXELS_A_FRAME = 300e3;
/// The screen at which the bounds hold as they are: the design's size in its own units.
constexpr double DESIGN_PIXELS = 640.0 * 1120;
constexpr size_t MOST_RASTERS = 1500;
/// A pose drawn within this many frames is not let go for another: it is longer than a breath.
constexpr long RECENT_FRAMES = 96;
/// A pose not drawn for this many frames is let go, as its person has gone or stopped.
constexpr long IDLE_FRAMES = 240;
constexpr double BYTES_A_PIXEL = 4;
/// What pictures may keep as resampled, apart from their other pixels, in pixels: a whole sway of the largest that
/// turns at rest, a cape whose folds take 45 angles each, and which is then never resampled, on any screen.
constexpr double TURNED_PIXELS = (32 << 20) / BYTES_A_PIXEL;
/// A resampling not drawn for this many frames is let go; a sway comes round within them. Resamplings seen once are
/// remembered for as long, and at most so many of them for a raster.
constexpr long TURNED_FRAMES = 96;
constexpr size_t MOST_TURNS_SEEN = 512;

double pixelsOf(const Raster& raster) { return raster.area.width * raster.area.height; }

/// The most lately drawn first, and those drawn on the same frame in the order they had: as a stable sort by when
/// they were drawn, with each raster read once rather than at every comparison.
void sortByUse(std::vector<std::shared_ptr<Raster>>& rasters) {
  std::vector<std::pair<long, size_t>> order(rasters.size());
  for (size_t each = 0; each < rasters.size(); ++each) order[each] = {-rasters[each]->lastUsed, each};
  if (std::ranges::is_sorted(order)) return;
  std::ranges::sort(order);
  std::vector<std::shared_ptr<Raster>> sorted;
  sorted.reserve(rasters.size());
  for (const auto& [used, each] : order) sorted.push_back(std::move(rasters[each]));
  rasters.swap(sorted);
}

}  // namespace

void RasterCache::add(std::shared_ptr<Raster> raster, bool counted) {
  if (counted) newPixels += raster->area.width * raster->area.height;
  rasters.push_back(std::move(raster));
}

bool RasterCache::isBusy() const { return newPixels > NEW_PIXELS_A_FRAME; }

bool RasterCache::admits(const Rect& area, bool alone) const {
  return (alone ? 0 : newPixels) + area.width * area.height <= NEW_PIXELS_A_FRAME;
}

bool RasterCache::keepPose(const std::vector<std::shared_ptr<Raster>>& layers) {
  double pixels = 0;
  for (const auto& layer : layers) pixels += pixelsOf(*layer);
  if (!makeRoomForPose(pixels, drawnFrames - RECENT_FRAMES)) return false;
  for (const auto& layer : layers) count(*layer, true);
  poses.insert(poses.end(), layers.begin(), layers.end());
  return true;
}

void RasterCache::cutPose(Raster& layer, std::optional<std::vector<std::pair<const void*, double>>> pieces) {
  const bool kept = layer.keptAsPose;
  if (kept) count(layer, false);
  layer.pieces = std::move(pieces);
  if (kept) count(layer, true);
}

void RasterCache::count(Raster& layer, bool kept) {
  layer.keptAsPose = kept;
  if (!layer.pieces) {
    wholePosePixels += kept ? pixelsOf(layer) : -pixelsOf(layer);
    return;
  }
  for (const auto& [piece, pixels] : *layer.pieces) {
    auto& [holders, held] = pieceHolders[piece];
    if (kept && holders++ == 0) {
      held = pixels;
      piecePixels += pixels;
    } else if (!kept && --holders == 0) {
      piecePixels -= held;
      pieceHolders.erase(piece);
    }
  }
}

void RasterCache::letGoOfPoses(std::vector<std::shared_ptr<Raster>>::iterator from,
                               std::vector<std::shared_ptr<Raster>>::iterator to) {
  for (auto pose = from; pose != to; ++pose) count(**pose, false);
  poses.erase(from, to);
}

void RasterCache::limitPoses(size_t bytes) {
  poseBound = bytes;
  makeRoomForPose(0, drawnFrames + 1);
}

size_t RasterCache::poseBytes() const { return static_cast<size_t>((wholePosePixels + piecePixels) * BYTES_A_PIXEL); }

bool RasterCache::makeRoomForPose(double pixels, long keeping) {
  const double room = static_cast<double>(poseBound) * screenScale / BYTES_A_PIXEL;
  if (pixels > room) return false;
  if (wholePosePixels + piecePixels + pixels <= room) return true;
  std::ranges::stable_sort(poses, std::greater{}, [](const auto& pose) { return pose->lastUsed; });
  // The poses drawn least lately go, as few as make room: a piece is freed with the last pose that holds it. Only
  // the poses that go are looked at, as a full cache meets a new pose in nearly every frame of people in motion.
  double held = wholePosePixels + piecePixels + pixels;
  std::unordered_map<const void*, int> holdersLeft;
  auto from = poses.end();
  while (held > room && from != poses.begin()) {
    const Raster& pose = **--from;
    if (pose.lastUsed >= keeping) return false;
    if (!pose.pieces) {
      held -= pixelsOf(pose);
      continue;
    }
    for (const auto& [piece, count] : *pose.pieces) {
      auto [left, first] = holdersLeft.try_emplace(piece, 0);
      if (first) left->second = pieceHolders.at(piece).first;
      if (--left->second == 0) held -= count;
    }
  }
  letGoOfPoses(from, poses.end());
  return true;
}

void RasterCache::paintSoon(const std::shared_ptr<Raster>& raster, Parts parts) {
  if (std::ranges::none_of(soon, [&](const auto& each) { return each.first.lock() == raster; }))
    soon.emplace_back(raster, std::move(parts));
}

bool RasterCache::expect(const std::shared_ptr<Raster>& raster, std::vector<std::function<void()>> parts,
                         double pixels) {
  if (expectedPixels + pixels > NEW_PIXELS_A_FRAME) return false;
  expectedPixels += pixels;
  if (std::ranges::find(expected, raster) == expected.end()) expected.push_back(raster);
  std::ranges::move(parts, std::back_inserter(expectedParts));
  return true;
}

std::vector<std::function<void()>> RasterCache::partsToPaint() {
  std::vector<std::function<void()>> parts;
  // A raster wanted in one frame only, such as one of the sizes a picture grows through, is not worth its pixels.
  for (const auto& [held, add] : std::exchange(soon, {})) {
    if (const auto raster = held.lock(); raster && raster->pending && raster->wantedSince < drawnFrames) add(parts);
  }
  return parts;
}

std::shared_ptr<Raster::Turned> RasterCache::turned(Raster& raster, const Canvas::Resampling& resampling,
                                                    const Rect& area) {
  const std::lock_guard lock(Workers::lazyState());
  for (const auto& each : raster.turned) {
    if (each->resampling == resampling && each->area == area) {
      each->lastUsed = drawnFrames;
      return each;
    }
  }
  // A resampling seen once may never come again, as a picture that grows goes through its sizes.
  const auto key = std::pair(resampling, area);
  const auto seen = std::ranges::find_if(raster.turnsSeen, [&](const auto& each) { return each.first == key; });
  if (seen == raster.turnsSeen.end()) {
    if (raster.turned.empty() && raster.turnsSeen.empty()) turning.push_back(raster.shared_from_this());
    if (raster.turnsSeen.size() >= MOST_TURNS_SEEN) raster.turnsSeen.erase(raster.turnsSeen.begin());
    raster.turnsSeen.emplace_back(key, drawnFrames);
    return nullptr;
  }
  const double pixels = area.width * area.height;
  if (seen->second == drawnFrames || turnedPixels + pixels > TURNED_PIXELS * screenScale) return nullptr;
  raster.turnsSeen.erase(seen);
  turnedPixels += pixels;
  auto made = std::make_shared<Raster::Turned>();
  made->resampling = resampling;
  made->area = area;
  made->lastUsed = drawnFrames;
  made->counted = pixels;
  return raster.turned.emplace_back(std::move(made));
}

void RasterCache::madeTurned(Raster::Turned& turned) {
  const std::lock_guard lock(Workers::lazyState());
  const double pixels = turned.inked.width * turned.inked.height;
  turnedPixels += pixels - std::exchange(turned.counted, pixels);
}

void RasterCache::fitScreen(double pixels) { screenScale = std::max(1.0, pixels / DESIGN_PIXELS); }

void RasterCache::endFrame() {
  // Those marked as drawn before any other, as no one draws them again, go too.
  const auto idle = std::ranges::partition(
      poses, [&](const auto& pose) { return pose->lastUsed >= 0 && pose->lastUsed >= drawnFrames - IDLE_FRAMES; });
  letGoOfPoses(idle.begin(), idle.end());
  // Those the frame before expected and that frame did not take are let go; a picture that took them holds them.
  std::erase_if(expected, [&](const auto& raster) { return raster->madeIn < drawnFrames; });
  expectedPixels = 0;
  newPixels = 0;
  standInsThisFrame = 0;
  posePaintsThisFrame = 0;
  sortByUse(rasters);
  double pixels = 0;
  size_t count = 0;
  const auto letGoOfTurned = [&](Raster& raster, long before) {
    std::erase_if(raster.turned, [&](const auto& turned) {
      if (turned->lastUsed >= before) return false;
      turnedPixels -= turned->counted;
      return true;
    });
  };
  std::erase_if(rasters, [&](const auto& raster) {
    // Pixels held whole count all of them; a picture in tiles those painted, summed as they are rather than walked
    // here in every frame.
    if (raster->heldAway < drawnFrames)
      pixels += raster->whole ? pixelsOf(*raster) : static_cast<double>(raster->paintedPixels.load());
    const bool goes =
        (++count > MOST_RASTERS || pixels > BUDGET_PIXELS * screenScale) && raster->lastUsed < drawnFrames;
    if (goes) letGoOfTurned(*raster, drawnFrames + 1);
    return goes;
  });
  // Only the few rasters that are resampled at angles are looked at.
  std::erase_if(turning, [&](const auto& held) {
    const auto raster = held.lock();
    if (!raster) return true;
    letGoOfTurned(*raster, drawnFrames - TURNED_FRAMES);
    std::erase_if(raster->turnsSeen, [&](const auto& seen) { return seen.second < drawnFrames - TURNED_FRAMES; });
    return raster->turned.empty() && raster->turnsSeen.empty();
  });
  ++drawnFrames;
}

}  // namespace runtime
