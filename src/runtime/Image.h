#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/Canvas.h"
#include "runtime/RasterCache.h"

namespace runtime {

/// A picture that never changes, shared by everything that shows it. It is kept as vectors, so it is sharp at any
/// size, and it remembers its pixels for as long as it is drawn at one size and angle.
class Image : public std::enable_shared_from_this<Image> {
 public:
  using Painter = std::function<void(Canvas&)>;

  /// `costly` pictures are never painted directly: while they turn or grow, remembered pixels are resampled.
  Image(const Rect& bounds, Painter painter, bool costly = false);
  /// A snapshot that fills `width` x `height` units, whatever its resolution.
  Image(const Pixels& pixels, double width, double height);
  Image(const Image&) = delete;

  const Rect& bounds() const { return area; }
  /// Unlike an address, never that of another image of the same run.
  std::uint64_t serial() const { return number; }
  double width() const { return area.width; }
  double height() const { return area.height; }
  void draw(Canvas& canvas, double alpha = 1) const;
  /// Whether anything is drawn at the point.
  bool covers(Point point) const;
  /// The picture with `density` pixels to a unit.
  Pixels render(double density = 1) const;
  /// Remembers pixels for the size and angle, to be painted before the picture is seen: adds the work on each part
  /// that is still to be painted and not begun. With `within`, in the pixels of `linear`, only on the parts that reach
  /// into it. With `away`, for something that is away and comes back, whose pixels then do not count against the
  /// pictures' budget in the frame. Call it only between drawings; the work may be done on any thread, during drawings
  /// too, while the image lives.
  void prepare(const Matrix& linear, std::vector<std::function<void()>>& unpainted,
               const std::optional<Rect>& within = std::nullopt, bool away = false) const;
  /// Chooses, before a drawing on the screen, the form that it takes the picture in through `screen` where it shows
  /// the picture within `within`, in the screen's pixels. Called on the game's thread for each picture that the
  /// drawing reaches, in the order drawn, so that the frame's share of new pixels goes to the same pictures however
  /// the threads that draw meet them; a form chosen elsewhere, for a picture in a pose or one no survey saw, does not
  /// draw on that share, and takes new pixels only as far as it alone would fit in it.
  void choose(const Matrix& screen, const Rect& within) const;
  /// How a form chosen draws on the frame's share of new pixels: chosen in the order drawn (see choose); chosen in a
  /// whole drawing, which shares it as its threads meet the pictures; or apart from it, taking new pixels only as far
  /// as they alone would fit in it, as for a pose's pictures or one that no survey saw.
  enum class Share { InOrder, Whole, Alone };
  /// Holds on to the pixels that it remembers for this transform's size and angle, as if drawn, and tells whether
  /// there are any that a drawing would copy: not those still being painted ahead. Call it only between drawings.
  bool keep(const Matrix& transform) const;
  /// Whole pixels within `visible` that a drawing through `transform`, from pixels already painted, covers wholly.
  Rect opaqueOn(const Matrix& transform, const Rect& visible) const;
  /// Where within `visible` a drawing through `transform`, from pixels already painted, lays on something: rectangles
  /// of whole pixels outside which those it copies are transparent. Unset where that is not known, or where they
  /// take most of what it covers there.
  std::optional<std::vector<Rect>> inkedOn(const Matrix& transform, const Rect& visible) const;
  /// How many times this thread has drawn an image on a screen in a stand-in form, which a drawing on the next frame
  /// would improve: painted while its pixels are not remembered yet, or stretched from pixels of another size.
  static unsigned standIns();
  /// How many times this thread has painted an image on a screen, rather than laid on its pixels.
  static unsigned paintedOnScreen();
  /// How many times this thread has drawn an image on a screen in a form that a drawing at rest takes otherwise, by
  /// more than a step: stretched from pixels of another size, or in place of pixels still being painted ahead for it.
  static unsigned awaitedPixels();
  /// Whether a drawing on a screen painted the image, rather than laid on its pixels, in this frame or the last: it
  /// is likely to be painted again in the next.
  bool paintedLately() const;
  /// Counts a drawing in a stand-in form that is not an image's.
  static void countStandIn();
  /// Whether two linear transforms give the same size and angle, as an image's pixels for them are told apart.
  static bool alike(const Matrix& m, const Matrix& n);
  /// Whether pixels covering so much are more than a screen of the design's size may hold of one picture: held on a
  /// larger screen, only where it shows them.
  static bool largerThanDesignHolds(const Rect& covered);

 private:
  struct Sighting {
    Matrix linear;
    long frame;
  };
  /// What a drawing on the screen drew at a size and angle: remembered pixels, or none where it painted; and the
  /// pixels being painted ahead for it meanwhile, if any.
  struct Choice {
    Matrix linear;
    long frame;
    std::weak_ptr<Raster> raster;
    bool painted;
    std::weak_ptr<Raster> waiting = {};
    /// Chosen on the game's thread in the order drawn (see choose).
    bool inOrder = false;
  };

  /// `needed` is what the drawing shows of the picture, in the pixels of `linear`.
  std::shared_ptr<Raster> rasterFor(const Matrix& linear, const Rect& needed, Share share) const;
  /// For a pending raster at the size and angle: what the drawing takes meanwhile, and has it painted ahead where it
  /// is needed. Null where it paints.
  std::shared_ptr<Raster> standInFor(const std::shared_ptr<Raster>& pending, const Rect& needed) const;
  /// Whole pixels held at a size near `wanted`, which the picture may be stretched from meanwhile; null if none.
  /// `apart`, for a form chosen apart from the frame's share, not those made so in this frame.
  std::shared_ptr<Raster> nearSize(double wanted, bool apart = false) const;
  /// Has the tiles of a pending raster that reach into `needed` painted ahead after this drawing.
  void wantPainted(const std::shared_ptr<Raster>& pending, const Rect& needed) const;
  /// The form that a drawing on the screen took in this frame at the size and angle, if any.
  const Choice* choiceFor(const Matrix& linear) const;
  /// With `drawnNow`, what the screen's last drawing drew at the size and angle; otherwise, or where it drew none
  /// there, the pixels that it remembers or would remember for them. Null where it painted.
  std::shared_ptr<Raster> rasterAsDrawn(const Matrix& linear, bool drawnNow) const;
  /// The pixels remembered for the size and angle, if any, making none.
  std::shared_ptr<Raster> heldRaster(const Matrix& linear) const;
  /// A `whole` raster may be resampled; one in tiles would show their seams.
  /// `counted` against the frame's share of new pixels. `made`, pixels for it made before, if any.
  std::shared_ptr<Raster> addRaster(const Matrix& linear, bool whole = false, bool counted = true,
                                    std::shared_ptr<Raster> made = nullptr) const;
  /// Has pixels in tiles for the size and angle painted ahead, within `needed`, for the next frame, which is likely to
  /// remember them: a picture painted at its first sight, and seen so again, is then remembered in the frame.
  void expect(const Matrix& linear, const Rect& needed) const;
  /// The pixels in tiles painted ahead for exactly this size and angle, if any, which it no longer expects.
  std::shared_ptr<Raster> takeExpected(const Matrix& linear) const;
  /// As `addRaster`, but kept by no one.
  std::shared_ptr<Raster> newRaster(const Matrix& linear, bool whole) const;
  void drawRaster(Canvas& canvas, Raster& raster, double alpha) const;
  /// Lays on a raster that may be resampled as kept resampled for the canvas's transform, within `area` of its
  /// target; false where it is not kept so.
  bool drawTurned(Canvas& canvas, Raster& raster, const Rect& area) const;
  void paintTile(Raster& raster, Raster::Tile& tile) const;
  /// Paints the tile's pixels, and finds their opaque part, whether or not it is painted already.
  void paintPixels(const Raster& raster, Raster::Tile& tile) const;
  bool seenBefore(const Matrix& linear) const;
  bool movedSinceLastFrame(const Matrix& linear) const;
  void paint(Canvas& canvas, double alpha) const;

  static inline std::atomic<std::uint64_t> made = 0;
  std::uint64_t number = ++made;
  Rect area;
  Painter painter;
  bool costly, fromPixels = false;
  mutable std::vector<std::weak_ptr<Raster>> rasters;
  /// Held by the cache until the end of the next frame.
  mutable std::vector<std::weak_ptr<Raster>> expected;
  mutable std::vector<Sighting> sightings;
  mutable std::vector<Choice> choices;
  /// The frame in which a drawing on a screen last painted the image.
  mutable std::atomic<long> paintedOn = -2;
};

using ImagePtr = std::shared_ptr<const Image>;

}  // namespace runtime
