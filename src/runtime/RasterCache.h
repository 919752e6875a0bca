#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/Canvas.h"

namespace runtime {

/// Runs a call once, however many threads ask at a time; a thread that asks meanwhile waits until it is done. Unlike
/// std::call_once, whose end wakes waiters through the system whether any wait or not, it costs only a look at a flag
/// once done, and no call into the system where no other thread waits: pixels are painted once in their thousands.
class Once {
 public:
  /// As std::call_once: returns once `call` has returned here or on another thread; if it throws, the next to ask
  /// calls it again.
  template <typename Call>
  void operator()(Call&& call) {
    if (done.load(std::memory_order_acquire)) return;
    const std::lock_guard lock(mutex);
    if (done.load(std::memory_order_relaxed)) return;
    std::forward<Call>(call)();
    done.store(true, std::memory_order_release);
  }

 private:
  std::atomic<bool> done = false;
  std::mutex mutex;
};

/// An image's pixels under one scale and rotation, in tiles that are painted when they first come into view.
struct Raster : std::enable_shared_from_this<Raster> {
  struct Tile {
    Rect area;  ///< In whole pixels, relative to the image's origin.
    Once painted;
    std::optional<Pixels> pixels;
    /// Once painted, a rectangle of it, in the same coordinates, whose pixels are all opaque.
    Rect opaque;
    /// Once painted, where it has something, in rectangles of blocks in the same coordinates, outside which every
    /// pixel is transparent; unset where all its blocks have something.
    std::optional<std::vector<Rect>> inked;
    /// Whether `pixels` (and an image's `opaque`) are painted, for a thread that looks without painting, and whether
    /// painting an image's tile ahead has begun.
    std::atomic<bool> ready = false, begun = false;
  };

  /// Pixels of a raster that may be resampled, as resampled onto a target through one transform: a picture that
  /// sways goes round the same angles, and resampling at an angle costs many times as much as a copy.
  struct Turned {
    Canvas::Resampling resampling;
    /// Where it lies on the target, in the target's pixels, and of that where it has something, which `pixels` hold.
    Rect area, inked;
    long lastUsed = 0;
    Once made;
    std::optional<Pixels> pixels;
    /// The pixels that the cache counts for it.
    double counted = 0;
  };

  Matrix linear;
  std::deque<Tile> tiles;
  /// For a raster that may be resampled, where separate tiles would show their seams: its tiles are columns of this.
  std::optional<Pixels> whole;
  Rect area;
  /// The frame it was made in, and whether for a form chosen apart from the frame's share of new pixels
  /// (Image::Share::Alone), which another form chosen so in that frame does not see: which came first depends on how
  /// the threads ran.
  long madeIn = -1;
  bool madeApart = false;
  /// The pixels of a picture's tiles that are painted, as the cache counts them.
  std::atomic<long> paintedPixels = 0;
  long lastUsed = 0;
  /// The last frame for which it was held for something that comes and goes, while it was away: then its pixels do not
  /// count against the pictures' budget, so that it does not push out what the screen shows.
  long heldAway = -1;
  /// For a person's pose kept in pieces, in place of one tile: the pixels of each, which poses may share, and their
  /// count.
  std::optional<std::vector<std::pair<const void*, double>>> pieces;
  /// Whether the cache counts it among the poses it keeps.
  bool keptAsPose = false;
  /// Painted on the threads that paint ahead, as a large raster costs a frame more as tiles than its picture as
  /// vectors: until the tiles it was wanted in are painted, the picture is drawn otherwise. Those tiles, in its pixels,
  /// and the frames in which it was first and last wanted so, one after another.
  bool pending = false;
  /// A person's layer: painted over a picture in a passing form (Image::awaitedPixels), so that a drawing at rest
  /// comes out otherwise.
  std::atomic<bool> awaited = false;
  Rect wanted;
  long wantedSince = -1, wantedLast = -1;
  /// For a raster that may be resampled: what it keeps as resampled, and the resamplings seen once, in the frames
  /// they were seen in.
  std::vector<std::shared_ptr<Turned>> turned;
  std::vector<std::pair<std::pair<Canvas::Resampling, Rect>, long>> turnsSeen;
};

/// Owns the pixels that images and people's poses remember, and lets go of those not drawn for a while.
class RasterCache {
 public:
  /// What people's poses may take, apart from the pictures' own share.
  static constexpr size_t POSE_BYTES = 16 << 20;

  long frame() const { return drawnFrames.load(std::memory_order_relaxed); }
  /// `counted` against this frame's share of new pixels.
  void add(std::shared_ptr<Raster> raster, bool counted = true);
  /// Keeps the pixels of a pose, painted in one or more layers, if they fit within the bound for poses once the
  /// poses drawn least lately have gone. A pose drawn lately stays: people go round their breaths, and would push
  /// out one another's poses just before they come again.
  bool keepPose(const std::vector<std::shared_ptr<Raster>>& layers);
  /// Sets a pose's layer's pieces, or none for a layer in one tile, as its tiles become so.
  void cutPose(Raster& layer, std::optional<std::vector<std::pair<const void*, double>>> pieces);
  /// Sets the bound for poses, and lets go of those beyond it at once.
  void limitPoses(size_t bytes);
  size_t poseBytes() const;
  /// Whether this frame has had its share of new pixels. A screen that appears all at once is remembered over several.
  bool isBusy() const;
  /// Whether this frame's share of new pixels has room for so many more; `alone`, whether they would fit in a share
  /// of their own.
  bool admits(const Rect& area, bool alone = false) const;
  void endFrame();
  /// Fits the bounds to a screen of so many pixels: they hold as many screens as at the design's size, and no less.
  void fitScreen(double pixels);
  /// How many times the pixels of the design's size the screen has, and at least 1.
  double screenScaling() const { return screenScale; }
  /// Pictures drawn on a screen in this frame in a stand-in form (see Image::standIns).
  int standIns() const { return standInsThisFrame; }
  void addStandIn() { ++standInsThisFrame; }
  /// Has the parts of a pending raster painted ahead after this drawing, if it is still wanted then.
  using Parts = std::function<void(std::vector<std::function<void()>>&)>;
  void paintSoon(const std::shared_ptr<Raster>& raster, Parts parts);
  /// The work on the parts of pending rasters wanted in this frame and the one before, and forgets them all.
  std::vector<std::function<void()>> partsToPaint();
  /// Holds, until the end of the next frame, pixels that a picture is likely to remember then, and has `parts` of
  /// them, so many pixels, painted ahead meanwhile; false, holding nothing, where the pixels expected in this frame
  /// would come to more than a frame's share of new pixels.
  bool expect(const std::shared_ptr<Raster>& raster, std::vector<std::function<void()>> parts, double pixels);
  /// The work on the parts of pixels expected in this frame, and forgets it.
  std::vector<std::function<void()>> partsExpected() { return std::exchange(expectedParts, {}); }
  /// The pixels that `raster` keeps as resampled through `resampling` onto `area` of a target, to be made once if not
  /// yet; null where they are not kept, as they are seen for the first time or the bound for them is reached.
  std::shared_ptr<Raster::Turned> turned(Raster& raster, const Canvas::Resampling& resampling, const Rect& area);
  /// Counts what such pixels hold once made.
  void madeTurned(Raster::Turned& turned);
  /// Layers of people's poses painted in this frame: those of poses kept are painted once, and then copied. Those
  /// painted ahead for it are not counted.
  int posePaints() const { return posePaintsThisFrame; }
  void addPosePaint() { ++posePaintsThisFrame; }

 private:
  bool makeRoomForPose(double pixels, long keeping);
  /// Counts a pose's layer among those kept, or no longer.
  void count(Raster& layer, bool kept);
  void letGoOfPoses(std::vector<std::shared_ptr<Raster>>::iterator from,
                    std::vector<std::shared_ptr<Raster>>::iterator to);

  std::atomic<int> standInsThisFrame = 0, posePaintsThisFrame = 0;
  std::vector<std::shared_ptr<Raster>> rasters, poses;
  size_t poseBound = POSE_BYTES;
  /// How many times the pixels of the design's size the screen has, and at least 1.
  double screenScale = 1;
  /// The pixels of the poses kept: of layers in one tile, and of pieces, each counted once however many hold it.
  double wholePosePixels = 0, piecePixels = 0;
  std::unordered_map<const void*, std::pair<int, double>> pieceHolders;
  /// The pixels kept as resampled, and the rasters that keep some or have been seen resampled.
  double turnedPixels = 0;
  std::vector<std::weak_ptr<Raster>> turning;
  std::vector<std::pair<std::weak_ptr<Raster>, Parts>> soon;
  std::vector<std::shared_ptr<Raster>> expected;
  std::vector<std::function<void()>> expectedParts;
  double expectedPixels = 0;
  /// Read also by poses painted ahead, while the frame ends.
  std::atomic<long> drawnFrames = 0;
  double newPixels = 0;
};

}  // namespace runtime
