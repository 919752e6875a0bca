#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "runtime/RasterCache.h"

using namespace runtime;

namespace {

constexpr double PIECE = 16 * 16;

/// A pose's layer of one tile, kept, and then cut into pieces of 16 x 16 pixels, which other poses may share.
std::shared_ptr<Raster> keptPose(RasterCache& cache, long lastUsed, const std::vector<const void*>& pieces) {
  auto layer = std::make_shared<Raster>();
  layer->area = {0, 0, 16, 16.0 * pieces.size()};
  layer->tiles.emplace_back().area = layer->area;
  layer->lastUsed = lastUsed;
  EXPECT_TRUE(cache.keepPose({layer}));
  std::vector<std::pair<const void*, double>> counts;
  for (const void* piece : pieces) counts.emplace_back(piece, PIECE);
  cache.cutPose(*layer, counts);
  return layer;
}

TEST(RasterCacheTest, APoseLetsGoOfTheLeastLatelyDrawnUntilItFitsCountingSharedPiecesOnce) {
  // Four pieces' worth of room, full: the oldest pose shares a piece with the next. A new pose of two pieces' worth
  // frees nothing of the shared piece until both that hold it have gone; and a pose drawn lately is never let go, so
  // then the new one is not kept and nothing goes.
  struct Case {
    std::string what;
    long secondUsed;
    bool newKept, firstKept, secondKept;
  };
  for (const Case& each : {Case{"the two oldest go", 200, true, false, false},
                           Case{"the second was drawn lately", 250, false, true, true}}) {
    RasterCache cache;
    cache.limitPoses(static_cast<size_t>(4 * PIECE * 4));
    for (int frame = 0; frame < 300; ++frame) cache.endFrame();
    const int shared = 0, onlyFirst = 0, onlySecond = 0, onlyThird = 0;
    const auto first = keptPose(cache, 100, {&shared, &onlyFirst});
    const auto second = keptPose(cache, each.secondUsed, {&shared, &onlySecond});
    const auto third = keptPose(cache, 299, {&onlyThird});
    ASSERT_EQ(cache.poseBytes(), 4 * PIECE * 4) << each.what;

    auto added = std::make_shared<Raster>();
    added->area = {0, 0, 16, 32};
    added->tiles.emplace_back().area = added->area;
    added->lastUsed = 299;
    EXPECT_EQ(cache.keepPose({added}), each.newKept) << each.what;
    EXPECT_EQ(first->keptAsPose, each.firstKept) << each.what;
    EXPECT_EQ(second->keptAsPose, each.secondKept) << each.what;
    EXPECT_TRUE(third->keptAsPose) << each.what;
    EXPECT_LE(cache.poseBytes(), 4 * PIECE * 4) << each.what;
    EXPECT_EQ(cache.poseBytes(), (each.newKept ? 3 : 4) * PIECE * 4) << each.what;
  }
}

TEST(RasterCacheTest, PicturesBeyondTheBoundGoLeastLatelyDrawnFirstAndInTheOrderTheyCameWhenDrawnAlike) {
  // More rasters than the cache holds, by three: the three least lately drawn go, and of those drawn on one frame the
  // last to come; none drawn on the frame just ended goes.
  RasterCache cache;
  for (int frame = 0; frame < 10; ++frame) cache.endFrame();
  constexpr int HELD = 1500;
  std::vector<std::weak_ptr<Raster>> added;
  for (int each = 0; each < HELD + 3; ++each) {
    auto raster = std::make_shared<Raster>();
    raster->area = {0, 0, 1, 1};
    // Most drawn on the last frame, two long ago and a few on one frame between, one of them before any other.
    raster->lastUsed = each == 7 ? 2 : each == 900 ? 3 : each % 500 == 1 ? 5 : 10;
    added.emplace_back(raster);
    cache.add(std::move(raster));
  }
  cache.endFrame();
  std::vector<int> gone;
  for (int each = 0; each < HELD + 3; ++each) {
    if (added[each].expired()) gone.push_back(each);
  }
  EXPECT_EQ(gone, (std::vector<int>{7, 900, 1501})) << "1, 501 and 1001 were drawn on frame 5 too, before 1501";
}

TEST(RasterCacheTest, AWholeSwayOfTurnedPixelsStaysKeptOnceSeenTwice) {
  // A cape's folds turn through 45 angles that come round, each onto its own part of the screen: seen once, then
  // made and kept, then found kept each time round after, on a screen of the design's size and on one with four times
  // its pixels, where each part is four times as large. Made again, each would be resampled in every frame.
  constexpr int ANGLES = 45;
  for (const double scale : {1.0, 4.0}) {
    RasterCache cache;
    cache.fitScreen(scale * 640 * 1120);
    const auto cape = std::make_shared<Raster>();
    cape->area = {0, 0, 200, 400};
    // What a sway of such a cape takes: 45 parts of 120,000 pixels each on the design's screen, 20 MB in all.
    const double side = std::sqrt(120e3 * scale);
    std::vector<std::shared_ptr<Raster::Turned>> made(ANGLES);
    for (int round = 0; round < 4; ++round) {
      for (int angle = 0; angle < ANGLES; ++angle) {
        const double turn = 0.01 * (angle + 1);
        const Canvas::Resampling resampling{{std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn), 3, 5},
                                            true};
        const auto turned = cache.turned(*cape, resampling, {10, 20, side, side});
        if (round == 0) {
          EXPECT_FALSE(turned) << "seen once, angle " << angle;
        } else if (round == 1) {
          ASSERT_TRUE(turned) << "scale " << scale << ", seen again, angle " << angle;
          turned->inked = turned->area;
          cache.madeTurned(*turned);
          made[angle] = turned;
        } else {
          EXPECT_EQ(turned, made[angle]) << "scale " << scale << ", round " << round << ", angle " << angle;
        }
        cache.endFrame();
      }
    }
  }
}

}  // namespace
