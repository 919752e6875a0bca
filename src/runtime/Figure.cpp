#include "runtime/Figure.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <iterator>
#include <mutex>
#include <shared_mutex>
#include <tuple>

#include "runtime/Image.h"
#include "runtime/RasterCache.h"
#include "runtime/Runtime.h"
#include "runtime/Survey.h"
#include "runtime/Workers.h"
#include "runtime/art/Timeline.h"
#include "runtime/rig/Performance.h"

namespace runtime {

namespace {

/// People are placed on pixels in steps of this share of one, so that a pose drawn in place again is a plain copy.
constexpr double PIXEL_STEPS = 256;
/// A margin round a figure's bounds, in its units and in pixels, for smoothed edges.
constexpr double OVERREACH = 2, OVERREACH_PIXELS = 1;
/// Looks not seen for this many frames are forgotten, unless they still have pixels; and at most so many are kept.
constexpr long FORGOTTEN_AFTER = 96;
constexpr size_t MOST_LOOKS = 256;
/// A person whose layers hold this many pixels is cut in parts side by side, at most so many parts to a layer, each
/// of so many pixels at least.
constexpr double LARGE_CUT = 500'000, CUT_PART = 60'000;
constexpr int CUT_PARTS = 16;
/// Pixels painted beyond the screen's edge, for the smoothed edges within it to come out as painted in one piece.
constexpr double SCREEN_MARGIN = 32;

RasterCache& cache() { return Runtime::current().rasterCache(); }

std::uint32_t heldBit(int anchor, bool behind) { return 1U << (2 * anchor + (behind ? 1 : 0)); }

size_t hashOf(const std::vector<std::uint64_t>& values) {
  size_t hash = values.size();
  for (const std::uint64_t value : values) hash = (hash ^ value) * 0x100000001b3ULL + (hash >> 29);
  return hash;
}

/// The pixels that a pose kept through `placed` covers, of a posture with `bounds`.
Rect keptArea(const Rect& bounds, const Matrix& placed) {
  return placed.map(bounds.grown(OVERREACH)).grown(OVERREACH_PIXELS).roundedOut();
}

Rect keptArea(const rig::Posture& posture, const Matrix& placed) { return keptArea(posture.bounds(), placed); }

/// Pixels of the screen as they lie from a figure's whole pixels at `whole`.
Rect fromWhole(const Rect& screen, Point whole) {
  return {screen.x - whole.x, screen.y - whole.y, screen.width, screen.height};
}

/// Of the pixels `all` that a pose covers, the ones a screen that lies at `screen` within them shows, with a margin
/// beyond its edges; all of them where it shows none. A tall person reaches far beyond the screen, where nothing of it
/// is ever drawn.
Rect keptArea(const Rect& all, const Rect& screen) {
  const Rect shown = all.intersected(screen.grown(SCREEN_MARGIN).roundedOut());
  return shown.empty() ? all : shown;
}

/// A quick digest of bytes, in two strands of words taken in pairs, in each of which any one word that differs makes
/// the digest differ; and whether any of the bytes is not zero.
class Strands {
 public:
  void take(const unsigned char* bytes, size_t count) {
    std::uint64_t first = strands[0], second = strands[1], any = seen, words[4];
    size_t offset = 0;
    for (; offset + sizeof words <= count; offset += sizeof words) {
      std::memcpy(words, bytes + offset, sizeof words);
      any |= words[0] | words[1] | words[2] | words[3];
      first = mix(first, words[0], words[1]);
      second = mix(second, words[2], words[3]);
    }
    for (; offset < count; offset += sizeof words[0]) {
      words[0] = 0;
      std::memcpy(words, bytes + offset, std::min(sizeof words[0], count - offset));
      any |= words[0];
      first = mix(first, words[0], 0);
    }
    strands[0] = first;
    strands[1] = second;
    seen = any;
  }
  bool any() const { return seen != 0; }
  std::uint64_t value() const { return strands[0] ^ std::rotl(strands[1], 32); }

 private:
  /// For any one of the two words, a different word gives a different result.
  static std::uint64_t mix(std::uint64_t strand, std::uint64_t one, std::uint64_t other) {
    strand = (strand ^ one) * 0x9e3779b97f4a7c15 + other;
    return strand ^ strand >> 32;
  }
  std::uint64_t strands[2] = {1, 2}, seen = 0;
};

/// Where a figure's whole pixels lie within a tile of the screen.
Point withinTile(Point whole) {
  constexpr int TILE = Survey::TILE;
  const auto within = [](double value) {
    return static_cast<double>(((static_cast<long>(value) % TILE) + TILE) % TILE);
  };
  return {within(whole.x), within(whole.y)};
}

/// Pixels laid out in memory somewhere within others: `width` x `height` from `data`, rows `stride` bytes apart.
struct Area {
  const unsigned char* data;
  size_t stride;
  int width, height;
};

Area areaOf(const Pixels& pixels) {
  return {pixels.data(), static_cast<size_t>(pixels.stride()), pixels.width(), pixels.height()};
}

/// Copies all of `from` into `into`, its corner at `x`, `y`, behind Cairo's back.
void copyBehind(const Area& from, const Pixels& into, int x, int y) {
  const auto stride = static_cast<size_t>(into.stride());
  unsigned char* corner =
      cairo_image_surface_get_data(into.surface().get()) + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4;
  // Pieces are small: Cairo is asked about them once, not for each row.
  const auto rowBytes = static_cast<size_t>(from.width) * 4;
  for (int row = 0; row < from.height; ++row) {
    std::memcpy(corner + static_cast<size_t>(row) * stride, from.data + static_cast<size_t>(row) * from.stride,
                rowBytes);
  }
}

/// Copies all of `from` into `into`, its corner at `x`, `y`.
void copyInto(const Area& from, const Pixels& into, int x, int y) {
  cairo_surface_t* surface = into.surface().get();
  cairo_surface_flush(surface);
  copyBehind(from, into, x, y);
  cairo_surface_mark_dirty(surface);
}

/// A layer kept in pieces, put together again in one piece.
Pixels joinedPieces(const Raster& layer) {
  Pixels whole(static_cast<int>(layer.area.width), static_cast<int>(layer.area.height));
  for (const Raster::Tile& piece : layer.tiles) {
    copyInto(areaOf(*piece.pixels), whole, static_cast<int>(piece.area.x - layer.area.x),
             static_cast<int>(piece.area.y - layer.area.y));
  }
  return whole;
}

/// Makes `rect` of the pixels transparent, behind Cairo's back.
void clearBehind(const Pixels& pixels, const Rect& rect) {
  const auto stride = static_cast<size_t>(pixels.stride());
  unsigned char* corner = cairo_image_surface_get_data(pixels.surface().get()) + static_cast<size_t>(rect.y) * stride +
                          static_cast<size_t>(rect.x) * 4;
  for (int row = 0; row < static_cast<int>(rect.height); ++row) {
    std::memset(corner + static_cast<size_t>(row) * stride, 0, static_cast<size_t>(rect.width) * 4);
  }
}

}  // namespace

/// A layer kept in pieces, put together again in one piece, with the pieces that it was put together from.
struct Figure::Joined {
  Rect area;
  Pixels pixels{1, 1};
  /// The rectangle around the pieces, in the figure's whole pixels.
  Rect inked;
  /// Each piece's corner within the pixels, and the piece.
  std::vector<std::pair<Point, Pixels>> pieces;

  /// Becomes `layer`. The poses of a breath share most of their pieces: where the pixels are the last pose's, and no
  /// one else holds them, only the pieces that differ are written, and those that have gone are cleared.
  void join(const Raster& layer) {
    std::vector<std::pair<Point, Pixels>> now;
    now.reserve(layer.tiles.size());
    inked = {};
    for (const Raster::Tile& piece : layer.tiles) {
      now.emplace_back(Point{piece.area.x - layer.area.x, piece.area.y - layer.area.y}, *piece.pixels);
      inked = inked.united(piece.area);
    }
    // The same pixels in the same place; the pieces held keep their memory from being taken by another.
    const auto key = [](const std::pair<Point, Pixels>& piece) {
      return std::tuple(piece.second.surface().get(), piece.first.x, piece.first.y);
    };
    const auto before = [&](const auto& one, const auto& other) { return key(one) < key(other); };
    std::ranges::sort(now, before);
    if (!(area == layer.area) || pixels.surface().use_count() > 1) {
      area = layer.area;
      pixels = joinedPieces(layer);
      pieces = std::move(now);
      return;
    }
    // Pieces of one pose never overlap, so what is cleared of the last pose's is not any piece that stays.
    std::vector<std::pair<Point, Pixels>> gone, come;
    std::ranges::set_difference(pieces, now, std::back_inserter(gone), before);
    std::ranges::set_difference(now, pieces, std::back_inserter(come), before);
    cairo_surface_t* surface = pixels.surface().get();
    cairo_surface_flush(surface);
    for (const auto& [at, piece] : gone) clearBehind(pixels, {at.x, at.y, 1.0 * piece.width(), 1.0 * piece.height()});
    for (const auto& [at, piece] : come)
      copyBehind(areaOf(piece), pixels, static_cast<int>(at.x), static_cast<int>(at.y));
    cairo_surface_mark_dirty(surface);
    pieces = std::move(now);
  }
};

namespace {

bool samePixels(const Pixels& piece, const Area& part) {
  if (piece.width() != part.width || piece.height() != part.height) return false;
  const unsigned char* data = piece.data();
  const auto stride = static_cast<size_t>(piece.stride()), rowBytes = static_cast<size_t>(part.width) * 4;
  for (int row = 0; row < part.height; ++row) {
    if (std::memcmp(data + static_cast<size_t>(row) * stride, part.data + static_cast<size_t>(row) * part.stride,
                    rowBytes) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace

/// The pieces of pixels that a person's kept poses hold, by their digests: a breath or a nod changes few of them, and
/// the poses share the rest. A piece is held here weakly, and goes with the last layer that holds it; the entries of
/// pieces gone are swept away once the entries have doubled since the last sweep, so that a new pose's cut does not
/// walk every piece of the person.
struct Figure::Pieces {
  /// The piece with the pixels of `part`, if there is one.
  std::optional<Pixels> find(const Area& part, std::uint64_t digest) const {
    const auto [first, last] = byDigest.equal_range(digest);
    for (auto piece = first; piece != last; ++piece) {
      if (Surface held = piece->second.lock()) {
        Pixels pixels(std::move(held));
        if (samePixels(pixels, part)) return pixels;
      }
    }
    return std::nullopt;
  }
  /// The piece with the pixels of `piece`: one held already, or `piece`, held from now on.
  Pixels add(const Pixels& piece, std::uint64_t digest) {
    if (auto same = find(areaOf(piece), digest)) return *same;
    byDigest.emplace(digest, piece.surface());
    if (byDigest.size() >= 2 * swept + FEWEST_SWEPT) sweep();
    return piece;
  }
  /// Erases the entries of pieces gone.
  void sweep() {
    std::erase_if(byDigest, [](const auto& piece) { return piece.second.expired(); });
    swept = byDigest.size();
  }

 private:
  static constexpr size_t FEWEST_SWEPT = 256;
  std::unordered_multimap<std::uint64_t, std::weak_ptr<cairo_surface_t>> byDigest;
  /// How many entries the last sweep left.
  size_t swept = 0;
};

/// A posture as drawn at one size, angle and place within a pixel, with what it holds: once it has been seen on an
/// earlier frame, it may be kept as pixels, in a layer below each held thing and one above them all.
struct Figure::Look {
  std::shared_ptr<const rig::Posture> posture;
  std::vector<std::uint64_t> likeness;
  size_t hash;
  /// From the figure's coordinates to pixels, up to a whole pixel.
  Matrix placed;
  std::uint32_t held;
  long firstSeen, lastSeen, triedOn = -1;
  /// The anchors that something is drawn on, in the order they are drawn, between layers.
  std::vector<std::pair<int, bool>> between;
  std::vector<std::weak_ptr<Raster>> layers;
  /// The layers' pixels in the tiles of the screen that they touch, from the figure's whole pixels, and digests of
  /// them; for the place of those whole pixels within a tile of the screen, `cellsAt`. Tiles with nothing are left out.
  struct Cell {
    Rect area;
    std::uint64_t digest;
  };
  std::vector<std::vector<Cell>> cells;
  Point cellsAt{-1, -1};
  /// Whether the kept layers hold only their tiles that have something, as cut at `cellsAt`, in pieces shared with
  /// the person's other poses.
  bool inPieces = false;
  /// Layers kept by no one, for a look drawn once.
  std::vector<std::shared_ptr<Raster>> ownLayers;
  /// The pixels that the pose covers through `placed`.
  Rect covered = keptArea(*posture, placed);

  bool matches(const Figure& figure, const Matrix& where, std::uint32_t holding) const {
    return hash == figure.likenessHash && held == holding && placed.a == where.a && placed.b == where.b &&
           placed.c == where.c && placed.d == where.d && placed.tx == where.tx && placed.ty == where.ty &&
           likeness == figure.likeness;
  }
  std::vector<std::shared_ptr<Raster>> pixels() const {
    if (!ownLayers.empty()) return ownLayers;
    std::vector<std::shared_ptr<Raster>> kept;
    for (const auto& layer : layers) {
      if (auto raster = layer.lock()) kept.push_back(std::move(raster));
    }
    if (kept.size() != layers.size() || kept.empty()) return {};
    return kept;
  }
  /// The first of pixels(), or null where that has none, without gathering them.
  std::shared_ptr<Raster> firstKept() const {
    if (!ownLayers.empty()) return ownLayers.front();
    if (layers.empty() || std::ranges::any_of(layers, [](const auto& layer) { return layer.expired(); })) return {};
    return layers.front().lock();
  }
  /// Marks layers as drawn before any other, so that the cache lets go of them first.
  static void forget(const std::vector<std::shared_ptr<Raster>>& kept) {
    const std::lock_guard lock(Workers::lazyState());
    for (const auto& layer : kept) layer->lastUsed = -1;
  }
  /// pixels(), marked as drawn in `frame`. The cache lets go of poses by when they were drawn.
  std::vector<std::shared_ptr<Raster>> pixelsFor(long frame) const {
    const std::lock_guard lock(Workers::lazyState());
    auto kept = pixels();
    for (const auto& layer : kept) layer->lastUsed = frame;
    return kept;
  }
  /// Whether cutIntoCells(whole) has work to do: pixels to paint, or tiles to digest.
  bool uncut(Point whole) const {
    const auto kept = pixels();
    return withinTile(whole) != cellsAt || cells.size() != kept.size() ||
           std::ranges::any_of(kept, [](const auto& layer) { return !layer->pieces && !layer->tiles.front().ready; });
  }
  /// Whether the layers hold all of `area` that the pose covers, or it holds no pixels.
  bool holds(const Rect& area) const {
    const auto first = firstKept();
    const Rect needed = covered.intersected(area);
    return !first || needed.empty() || first->area.holds(needed);
  }
  /// Keeps `made` as its layers, if the cache has room for them.
  bool keepLayers(const std::vector<std::shared_ptr<Raster>>& made);
  std::vector<std::shared_ptr<Raster>> newLayers(const Rect& area);
  /// Paints a layer, on the frame's threads or, `ahead`, on those that paint ahead.
  void paintTile(size_t layer, Raster& raster, Raster::Tile& tile, bool ahead = false) const;
  /// Whether a layer was painted over a picture in a passing form, stretched from pixels of another size or drawn in
  /// place of pixels still being painted ahead: it is not what the person looks like at rest.
  static bool awaited(const std::vector<std::shared_ptr<Raster>>& kept) {
    return std::ranges::any_of(kept, [](const auto& layer) { return layer->awaited.load(); });
  }
  /// Paints the layers, if they are not yet, and cuts them into the tiles of a screen on which the figure's whole
  /// pixels lie at `whole`. Kept layers then keep only their tiles with something, shared through `pieces`.
  void cutIntoCells(Point whole, Pieces& pieces);
  /// A cut in parts, each some rows of tiles of a layer, which may be cut side by side: begun, if the look has work to
  /// do, in at most `most` parts per layer of at least `fewest` pixels each, cut, and ended, one after another.
  struct Part {
    size_t layer;
    const Raster::Tile* whole;
    /// Rows of the layer's pixels.
    double top, bottom;
    std::vector<Cell> cells;
    /// For a kept look, each cell's piece, found among the person's or new.
    std::vector<Pixels> found;
    std::vector<bool> fresh;
  };
  std::vector<Part> beginCut(Point whole, int most, double fewest);
  void cut(Part& part, const Pieces& pieces) const;
  void endCut(std::vector<Part>& parts, Pieces& pieces);
};

/// A pose painted ahead, on threads that paint ahead, for the next frame: the figure's posture at the moment that the
/// frame is likely to show, through the placement of the last, in layers of its own.
struct Figure::Ahead {
  /// What the posture draws lives as long as this.
  std::shared_ptr<const rig::Performance> performance;
  Moment moment;
  std::shared_ptr<Look> look;
  /// The pixels that the layers cover.
  Rect area;
  /// How many layers are painted, and whether a picture in one was drawn in a form that it takes only for a while
  /// (painted before it had pixels at that size, or stretched from another): the frame would not draw it so.
  std::atomic<size_t> painted = 0;
  std::atomic<bool> unsettled = false;
};

namespace {

/// Held while a pose is painted ahead.
std::shared_mutex& poseAheadGate() {
  static std::shared_mutex gate;
  return gate;
}

std::atomic<long> posesPaintedAhead = 0, posesDrawnAhead = 0, layersPaintedAhead = 0;

}  // namespace

Figure::Figure(std::shared_ptr<const Timeline> timeline)
    : Clip(std::move(timeline), Following{}), pieces(std::make_unique<Pieces>()) {}

Figure::~Figure() {
  // The pixels of the poses kept are the first to make room, and go at the end of the frame: no one draws them again.
  for (const auto& look : looks) Look::forget(look->pixels());
}

const rig::Posture& Figure::posture() const {
  const std::lock_guard lock(guard);
  if (!posed || posedAt != moment()) {
    posedAt = moment();
    // The posture worked out for a pose painted ahead is this one, if the clip went on so.
    if (const auto next = ahead.lock(); next && next->moment == posedAt) {
      posed = next->look->posture;
      likeness = next->look->likeness;
      likenessHash = next->look->hash;
      return *posed;
    }
    posed = timeline().performance->at(posedAt.frame, posedAt.clock);
    likeness = posed->likeness();
    likenessHash = hashOf(likeness);
  }
  return *posed;
}

std::uint32_t Figure::heldNow() const {
  std::uint32_t held = 0;
  for (size_t i = 0; i < placedChildren().size(); ++i) {
    if (placedChildren()[i]->drawn()) held |= heldBit(timeline().layers[i].anchor, timeline().layers[i].behind);
  }
  return held;
}

void Figure::drawHeld(Canvas& canvas, int anchor, bool behind) const {
  for (size_t i = 0; i < placedChildren().size(); ++i) {
    const Layer& layer = timeline().layers[i];
    if (layer.anchor != anchor || layer.behind != behind) continue;
    const Canvas::Saved saved(canvas, posture().anchor(anchor));
    placedChildren()[i]->draw(canvas);
  }
}

void Figure::paint(Canvas& canvas) const {
  posture().draw(canvas, [&](int anchor, bool behind) { drawHeld(canvas, anchor, behind); });
}

Figure::Placement Figure::placementOf(const Matrix& screen) {
  // Halfway between two steps rounds up, also left of or above the origin of the part of the screen being drawn: a
  // person that several parts reach into is placed alike in each, whole pixels apart.
  const auto stepped = [](double value) { return std::floor(value * PIXEL_STEPS + 0.5) / PIXEL_STEPS; };
  Matrix device = screen;
  device.tx = stepped(device.tx);
  device.ty = stepped(device.ty);
  const Point whole{std::floor(device.tx), std::floor(device.ty)};
  return {device, Matrix::placing(whole * -1) * device, whole};
}

void Figure::drawContent(Canvas& canvas, double) const {
  if (!canvas.visibleArea().overlaps(contentBounds({}))) return;
  const Canvas::Saved saved(canvas);
  const Placement at = placementOf(canvas.matrix());
  canvas.setMatrix(at.device);
  // A one-off drawing keeps nothing, and is painted as finely as it can be.
  if (canvas.oneOff) return paint(canvas);
  // On a screen, a pose is always drawn from pixels, kept or painted for the frame, which reach no further than
  // its kept pixels would: beyond, a screen drawn only where things change would keep strokes after it moved on.
  const auto forms = Runtime::current().forms();
  auto look =
      forms != Runtime::Forms::Chosen ? lookAsDrawn(at.placed, forms == Runtime::Forms::AsDrawn) : keptLook(at.placed);
  canvas.setMatrix(Matrix::placing(at.whole));
  // Layers are painted only as far beyond the screen as a margin: a drawing that reaches further, onto pixels of its
  // own, paints the whole pose for itself.
  if (!look->holds(canvas.visibleArea().grown(SCREEN_MARGIN).roundedOut())) {
    const auto whole =
        std::make_shared<Look>(Look{look->posture, look->likeness, look->hash, look->placed, look->held, 0, 0});
    whole->ownLayers = whole->newLayers(look->covered);
    look = whole;
  }
  drawLayers(canvas, *look);
}

std::shared_ptr<Figure::Look> Figure::keptLook(const Matrix& placed, const std::optional<Rect>& screen) const {
  const std::lock_guard lock(guard);
  const Rect covered = keptArea(posture(), placed);
  const Rect wanted = screen ? keptArea(covered, *screen) : covered;
  const auto holdsScreen = [&](const Look& look) {
    return !screen || look.holds(screen->grown(SCREEN_MARGIN).roundedOut());
  };
  const long frame = cache().frame();
  const std::uint32_t held = heldNow();
  // The cache lets go of poses by itself, and their pieces go with them; the entries left of those are swept here
  // every so many frames, also of a person who gains no new pieces.
  if (frame >= piecesLetGoOn + FORGOTTEN_AFTER) {
    pieces->sweep();
    piecesLetGoOn = frame;
  }
  // Each part of the screen that the figure reaches into draws the same.
  if (drawnOn == frame && drawnLook && drawnLook->matches(*this, placed, held) && drawnLook->firstKept() &&
      holdsScreen(*drawnLook)) {
    return drawnLook;
  }
  drawnOn = frame;
  drawnLook = nullptr;
  // A pose that is not kept is painted once for the frame, as it would be kept: painted straight onto each part of
  // the screen, its smoothed edges would come out a little otherwise where a part ends, and it would be painted once
  // for each part.
  const auto once = [&](const Look* madeFor = nullptr, std::vector<std::shared_ptr<Raster>> layers = {}) {
    auto look = std::make_shared<Look>(Look{posed, likeness, likenessHash, placed, held, frame, frame});
    if (madeFor) look->between = madeFor->between;
    look->ownLayers = madeFor ? std::move(layers) : layersFor(*look, wanted);
    drawnLook = look;
    return look;
  };
  const auto found = std::ranges::find_if(looks, [&](const auto& look) { return look->matches(*this, placed, held); });
  if (found == looks.end()) {
    std::erase_if(looks,
                  [&](const auto& look) { return look->lastSeen < frame - FORGOTTEN_AFTER && !look->firstKept(); });
    if (looks.size() >= MOST_LOOKS) {
      looks.erase(std::ranges::min_element(looks, {}, [](const auto& look) { return look->lastSeen; }));
    }
    looks.push_back(std::make_shared<Look>(Look{posed, likeness, likenessHash, placed, held, frame, frame}));
    return once();
  }
  const std::shared_ptr<Look> look = *found;
  look->lastSeen = frame;
  auto pixels = look->pixelsFor(frame);
  // A pose seen once costs no more than its paint: it is kept only when it comes again. One kept for less of it than
  // the screen now shows, as it moved by whole pixels, is painted again.
  // So is one painted over a picture in a passing form, which is not how the pose is kept.
  if ((pixels.empty() && look->firstSeen < frame && look->triedOn < frame) || !holdsScreen(*look) ||
      Look::awaited(pixels)) {
    // The layers it had are drawn no more, and are the first to make room.
    Look::forget(pixels);
    look->triedOn = frame;
    auto layers = layersFor(*look, wanted);
    if (!look->keepLayers(layers)) return once(look.get(), std::move(layers));
    pixels = look->pixels();
  }
  if (pixels.empty()) return once();
  drawnLook = look;
  return look;
}

std::shared_ptr<Figure::Look> Figure::lookAsDrawn(const Matrix& placed, bool drawnNow) const {
  const std::lock_guard lock(guard);
  posture();
  // The cache holds what was drawn until the next drawing.
  if (drawnNow && drawnOn == cache().frame() && (!drawnLook || drawnLook->firstKept())) return drawnLook;
  const std::uint32_t held = heldNow();
  const auto found = std::ranges::find_if(looks, [&](const auto& look) {
    const auto kept = look->matches(*this, placed, held) ? look->pixels() : std::vector<std::shared_ptr<Raster>>{};
    return !kept.empty() && !Look::awaited(kept);
  });
  if (found != looks.end()) return *found;
  auto look = std::make_shared<Look>(Look{posed, likeness, likenessHash, placed, held, 0, 0});
  look->ownLayers = look->newLayers(keptArea(*posed, placed));
  return look;
}

bool Figure::Look::keepLayers(const std::vector<std::shared_ptr<Raster>>& made) {
  layers.clear();
  cells.clear();
  inPieces = false;
  {
    const std::lock_guard lock(Workers::lazyState());
    if (!cache().keepPose(made)) return false;
  }
  for (const auto& raster : made) layers.emplace_back(raster);
  return true;
}

std::vector<std::shared_ptr<Raster>> Figure::layersFor(Look& look, const Rect& area) const {
  const auto next = ahead.lock();
  if (!next || !next->look->matches(*this, look.placed, look.held) || !(next->area == area) ||
      next->painted.load(std::memory_order_acquire) != next->look->ownLayers.size() || next->unsettled)
    return look.newLayers(area);
  // Painted in full, as the frame would paint it now: it is taken once.
  ahead.reset();
  ++posesDrawnAhead;
  look.between = next->look->between;
  const std::lock_guard lock(Workers::lazyState());
  for (const auto& layer : next->look->ownLayers) layer->lastUsed = cache().frame();
  return next->look->ownLayers;
}

std::vector<std::shared_ptr<Raster>> Figure::Look::newLayers(const Rect& covered) {
  if (held != 0 && between.empty()) {
    Canvas nowhere{Pixels(1, 1)};
    nowhere.clip({});
    posture->draw(nowhere, [&](int anchor, bool behind) {
      if (held & heldBit(anchor, behind)) between.emplace_back(anchor, behind);
    });
  }
  std::vector<std::shared_ptr<Raster>> made;
  for (size_t layer = 0; layer <= between.size(); ++layer) {
    auto& raster = *made.emplace_back(std::make_shared<Raster>());
    raster.linear = placed;
    raster.area = covered;
    raster.lastUsed = cache().frame();
    // In one piece: smoothed edges come out a little otherwise where they are cut, and a copy should not show where.
    raster.tiles.emplace_back().area = covered;
  }
  return made;
}

void Figure::Look::paintTile(size_t layer, Raster& raster, Raster::Tile& tile, bool ahead) const {
  tile.painted([&] {
    if (!ahead) cache().addPosePaint();
    const unsigned awaitedBefore = Image::awaitedPixels();
    Canvas own(tile.pixels.emplace(tile.area.width, tile.area.height));
    own.setMatrix(Matrix::placing({-tile.area.x, -tile.area.y}) * placed);
    // Each layer is what is painted between two held things; the rest is clipped away.
    size_t stretch = 0;
    const auto keepOnlyLayer = [&] {
      cairo_reset_clip(own.cairo());
      if (stretch != layer) own.clip({});
    };
    keepOnlyLayer();
    posture->draw(own, [&](int anchor, bool behind) {
      if (!(held & heldBit(anchor, behind))) return;
      ++stretch;
      keepOnlyLayer();
    });
    if (Image::awaitedPixels() != awaitedBefore) raster.awaited = true;
    // A layer may be painted ahead, on another thread: whether it is, is known without waiting for it.
    tile.ready.store(true, std::memory_order_release);
  });
}

namespace {

Area areaIn(const Pixels& pixels, const Rect& within, const Rect& part) {
  const auto stride = static_cast<size_t>(pixels.stride());
  const auto x = static_cast<size_t>(part.x - within.x), y = static_cast<size_t>(part.y - within.y);
  return {pixels.data() + y * stride + x * 4, stride, static_cast<int>(part.width), static_cast<int>(part.height)};
}

}  // namespace

void Figure::Look::cutIntoCells(Point whole, Pieces& pieces) {
  auto parts = beginCut(whole, 1, 0);
  for (Part& part : parts) cut(part, pieces);
  endCut(parts, pieces);
}

std::vector<Figure::Look::Part> Figure::Look::beginCut(Point whole, int most, double fewest) {
  constexpr int TILE = Survey::TILE;
  const Point at = withinTile(whole);
  const auto kept = pixels();
  if (at == cellsAt && cells.size() == kept.size()) return {};
  if (inPieces) {
    // Pieces cut for another place within a tile of the screen: put together again, to be cut anew.
    for (const auto& layer : kept) {
      if (!layer->pieces) continue;
      std::deque<Raster::Tile> whole;
      Raster::Tile& tile = whole.emplace_back();
      tile.area = layer->area;
      tile.pixels = joinedPieces(*layer);
      tile.painted([] {});
      tile.ready = true;
      const std::lock_guard lock(Workers::lazyState());
      layer->tiles.swap(whole);
      cache().cutPose(*layer, std::nullopt);
    }
    inPieces = false;
  }
  cellsAt = at;
  cells.assign(kept.size(), {});
  // The figure's whole pixels lie `at` from the corner of a tile of the screen: a part is whole rows of its tiles.
  std::vector<Part> parts;
  for (size_t layer = 0; layer < kept.size(); ++layer) {
    Raster::Tile& tile = kept[layer]->tiles.front();
    paintTile(layer, *kept[layer], tile);
    const Rect area = tile.area;
    const double top = std::floor((area.y + at.y) / TILE) * TILE - at.y;
    const auto rows = static_cast<int>(std::ceil((area.bottom() - top) / TILE));
    const int count =
        std::clamp(static_cast<int>(area.width * area.height / std::max(fewest, 1.0)), 1, std::min(most, rows));
    for (int part = 0; part < count; ++part) {
      parts.push_back({layer, &tile, std::max(area.y, top + 1.0 * TILE * (rows * part / count)),
                       std::min(area.bottom(), top + 1.0 * TILE * (rows * (part + 1) / count))});
    }
  }
  return parts;
}

void Figure::Look::cut(Part& part, const Pieces& pieces) const {
  constexpr int TILE = Survey::TILE;
  const Rect area = part.whole->area;
  const Pixels& whole = *part.whole->pixels;
  const unsigned char* data = whole.data();
  const auto stride = static_cast<size_t>(whole.stride());
  // A row of tiles is read row by row of its pixels, as they lie in memory.
  std::vector<Rect> row;
  std::vector<Strands> digests;
  for (double top = part.top; top < part.bottom; top = row.front().bottom()) {
    row.clear();
    const double bottom = std::min(part.bottom, std::floor((top + cellsAt.y) / TILE) * TILE - cellsAt.y + TILE);
    for (double left = std::floor((area.x + cellsAt.x) / TILE) * TILE - cellsAt.x; left < area.right(); left += TILE) {
      row.push_back(Rect{left, top, TILE, bottom - top}.intersected(area));
    }
    digests.assign(row.size(), {});
    for (double y = top; y < bottom; ++y) {
      const unsigned char* line = data + static_cast<size_t>(y - area.y) * stride;
      for (size_t cell = 0; cell < row.size(); ++cell) {
        digests[cell].take(line + static_cast<size_t>(row[cell].x - area.x) * 4,
                           static_cast<size_t>(row[cell].width) * 4);
      }
    }
    for (size_t cell = 0; cell < row.size(); ++cell) {
      if (digests[cell].any()) part.cells.push_back({row[cell], digests[cell].value()});
    }
  }
  if (!ownLayers.empty()) return;
  // A kept look keeps its tiles with something as pieces, shared with the person's other poses where the same.
  for (const Cell& cell : part.cells) {
    const Area pixels = areaIn(whole, area, cell.area);
    if (auto piece = pieces.find(pixels, cell.digest)) {
      part.found.push_back(std::move(*piece));
      part.fresh.push_back(false);
      continue;
    }
    Pixels copy(pixels.width, pixels.height);
    copyInto(pixels, copy, 0, 0);
    part.found.push_back(std::move(copy));
    part.fresh.push_back(true);
  }
}

void Figure::Look::endCut(std::vector<Part>& parts, Pieces& pieces) {
  for (Part& part : parts) {
    auto& into = cells[part.layer];
    into.insert(into.end(), part.cells.begin(), part.cells.end());
  }
  if (!ownLayers.empty() || parts.empty()) return;
  const auto kept = pixels();
  std::vector<std::deque<Raster::Tile>> tiles(kept.size());
  std::vector<std::vector<std::pair<const void*, double>>> counts(kept.size());
  for (Part& part : parts) {
    for (size_t each = 0; each < part.cells.size(); ++each) {
      const Cell& cell = part.cells[each];
      // A new piece may be as another new one of this pose: they are held once.
      const Pixels piece = part.fresh[each] ? pieces.add(part.found[each], cell.digest) : part.found[each];
      Raster::Tile& tile = tiles[part.layer].emplace_back();
      tile.area = cell.area;
      tile.pixels = piece;
      tile.painted([] {});
      tile.ready = true;
      counts[part.layer].emplace_back(piece.surface().get(), cell.area.width * cell.area.height);
    }
  }
  {
    const std::lock_guard lock(Workers::lazyState());
    for (size_t layer = 0; layer < kept.size(); ++layer) {
      kept[layer]->tiles.swap(tiles[layer]);
      cache().cutPose(*kept[layer], std::move(counts[layer]));
    }
  }
  inPieces = true;
}

std::vector<Figure::WholeLayer> Figure::wholeLayers(const std::vector<std::shared_ptr<Raster>>& layers) const {
  const std::lock_guard lock(guard);
  if (assembledFrom != layers.front()) {
    assembled.resize(layers.size());
    for (size_t layer = 0; layer < layers.size(); ++layer) assembled[layer].join(*layers[layer]);
    assembledFrom = layers.front();
  }
  std::vector<WholeLayer> whole;
  whole.reserve(assembled.size());
  for (const Joined& layer : assembled) whole.push_back({layer.pixels, layer.inked});
  return whole;
}

void Figure::drawLayers(Canvas& canvas, Look& look) const {
  const Matrix onPixels = canvas.matrix();
  const auto layers = look.pixels();
  // A pose kept in pieces is put together again for the frames that draw it, and laid on in one piece for each layer.
  const bool inPieces =
      !layers.empty() && std::ranges::all_of(layers, [](const auto& layer) { return layer->pieces.has_value(); });
  const auto whole = inPieces ? wholeLayers(layers) : std::vector<WholeLayer>{};
  // A layer is transparent beyond its pieces, or the tiles in which it was found to have something, where laying it
  // on changes nothing: most of a layer above or below what a person holds is empty.
  const bool cut = inPieces || look.cells.size() == layers.size();
  const Rect visible = canvas.visibleArea();
  for (size_t layer = 0; layer < layers.size(); ++layer) {
    if (layer > 0) {
      const Canvas::Saved saved(canvas, look.placed);
      drawHeld(canvas, look.between[layer - 1].first, look.between[layer - 1].second);
    }
    canvas.setMatrix(onPixels);
    Rect inked;
    if (inPieces) {
      inked = whole[layer].inked;
    } else if (cut) {
      for (const Look::Cell& cell : look.cells[layer]) inked = inked.united(cell.area);
    }
    // Nor is a layer that has nothing where this drawing lays it on.
    if (cut && !inked.overlaps(visible)) continue;
    const Canvas::Saved clipped(canvas);
    if (cut) canvas.clip(inked);
    const Rect needed = canvas.visibleArea();
    if (inPieces) {
      if (layers[layer]->area.overlaps(needed)) canvas.paint(whole[layer].pixels, layers[layer]->area);
      continue;
    }
    for (Raster::Tile& tile : layers[layer]->tiles) {
      if (!tile.area.overlaps(needed)) continue;
      look.paintTile(layer, *layers[layer], tile);
      canvas.paint(*tile.pixels, tile.area);
    }
  }
}

bool Figure::covers(Point local) const {
  return Image(contentBounds({}), [this](Canvas& canvas) { drawContent(canvas, 1); }).covers(local);
}

Rect Figure::contentBounds(const Matrix& through) const {
  Rect bounds = through.map(posture().bounds());
  for (size_t i = 0; i < placedChildren().size(); ++i) {
    const DisplayObject& held = *placedChildren()[i];
    if (!held.inFrame) continue;
    bounds = bounds.united(held.boundsThrough(through * posture().anchor(timeline().layers[i].anchor) * held.matrix()));
  }
  return bounds;
}

}  // namespace runtime

namespace runtime {

void Figure::surveyHeld(Survey& survey, const Matrix& device, int anchor, bool behind) const {
  for (size_t i = 0; i < placedChildren().size(); ++i) {
    const Layer& layer = timeline().layers[i];
    if (layer.anchor == anchor && layer.behind == behind) {
      placedChildren()[i]->survey(survey, device * posture().anchor(anchor), 1);
    }
  }
}

void Figure::surveyLayers(Survey& survey, const Placement& at, Look& look) const {
  {
    const std::lock_guard lock(guard);
    look.cutIntoCells(at.whole, *pieces);
  }
  // Pixels painted over a picture in a passing form are drawn again in every frame until they are painted over its
  // lasting one, as that picture's own entry is: elsewhere the screen holds what a drawing at rest would.
  const bool unsettled = Look::awaited(look.pixels());
  // Pixels painted straight on a screen may differ a little from the kept ones.
  for (size_t layer = 0; layer < look.cells.size(); ++layer) {
    if (layer > 0) surveyHeld(survey, at.device, look.between[layer - 1].first, look.between[layer - 1].second);
    for (const Look::Cell& cell : look.cells[layer]) {
      const Rect area{cell.area.x + at.whole.x, cell.area.y + at.whole.y, cell.area.width, cell.area.height};
      // Each tile of each layer is an entry of its own, which stays the same while its pixels do.
      survey.addInPlace((Digest() << serial() << layer << area.x << area.y).value(), cell.digest, area, unsettled);
    }
  }
}

namespace {

/// The people that a survey of the tree would reach, as it would reach them, with the transforms to pixels it would
/// survey them through.
void gatherFigures(const DisplayObject& object, const Matrix& outer, double opacity,
                   std::vector<std::pair<const Figure*, Matrix>>& found) {
  // Most of a tree is pictures and texts, which hold no one: their transforms are not worked out.
  if (!object.drawn()) return;
  const auto* figure = dynamic_cast<const Figure*>(&object);
  const auto* container = figure ? nullptr : dynamic_cast<const Container*>(&object);
  if (!figure && !container) return;
  opacity *= std::clamp(object.alpha(), 0.0, 1.0);
  const Matrix screen = outer * object.matrix();
  if (opacity <= 0 || !screen.invertible()) return;
  if (figure) {
    found.emplace_back(figure, screen);
  } else {
    for (const auto& child : container->children()) gatherFigures(*child, screen, opacity, found);
  }
}

}  // namespace

/// The poses that paintPoses() paints while the tree is surveyed.
struct Figure::Painting {
  /// Paints and cuts what is left until `person` is cut.
  std::function<void(size_t)> await;
};

Figure::People Figure::peopleIn(const DisplayObject& top, const Matrix& screen) {
  People people;
  gatherFigures(top, screen, 1, people);
  return people;
}

void Figure::paintPoses(const People& figures, const Rect& visible, Workers& workers,
                        const std::function<void()>& meanwhile) {
  // The looks are chosen here, one person after another, as the survey would choose them; only their paint is shared.
  struct Due {
    const Figure* figure;
    std::shared_ptr<Look> look;
    Point whole;
    /// The pixels that its layers cover.
    double area;
    /// Held while the jobs paint into them, as the survey meanwhile may keep other poses, which make room.
    std::vector<std::shared_ptr<Raster>> kept;
  };
  std::vector<Due> due;
  for (const auto& [figure, through] : figures) {
    if (!figure->contentBounds(through).overlaps(visible)) continue;
    const Placement at = placementOf(through);
    if (auto look = figure->keptLook(at.placed, fromWhole(visible, at.whole)); look && look->uncut(at.whole)) {
      const Rect area = look->pixels().front()->area;
      due.push_back({figure, std::move(look), at.whole, area.width * area.height});
    }
  }
  // The poses painted ahead that this frame has not taken are let go; those under way end, those not begun are not.
  aheadNow.clear();
  // The largest first, so that no thread is left with a large one at the end.
  std::ranges::sort(due, std::greater{}, &Due::area);
  // A person who holds something is painted once for each layer, each time as a whole: every layer is a job of its
  // own. A person is cut into tiles by the job that paints its last layer, as the cutting lets go of a layer's whole
  // pixels, which a job not yet begun would still paint into; the others go on painting meanwhile. A person whose
  // layers are all painted is only cut. A large person is cut once its layers are painted, in rows of tiles
  // taken up by the workers that have painted their own: its cut, which reads and copies every pixel, took longer
  // than its paint.
  struct Job {
    size_t person;
    Raster* raster = nullptr;
    Raster::Tile* tile = nullptr;
    size_t layer = 0;
  };
  std::vector<Job> jobs;
  std::vector<std::atomic<size_t>> unpainted(due.size());
  std::vector<bool> large(due.size());
  for (size_t person = 0; person < due.size(); ++person) {
    const auto& kept = due[person].kept = due[person].look->pixels();
    const size_t first = jobs.size();
    double area = 0;
    for (size_t layer = 0; layer < kept.size(); ++layer) {
      area += kept[layer]->area.width * kept[layer]->area.height;
      if (!kept[layer]->pieces && !kept[layer]->tiles.front().ready.load(std::memory_order_acquire))
        jobs.push_back({person, kept[layer].get(), &kept[layer]->tiles.front(), layer});
    }
    large[person] = area >= LARGE_CUT;
    unpainted[person] = jobs.size() - first;
    if (jobs.size() == first && !large[person]) jobs.push_back({person});
  }
  // The parts of large people's cuts, as they come, and how many of those people are not yet cut.
  std::mutex cutting;
  // New parts, or every large person cut, wake the workers; new parts, or a person cut, the survey.
  std::condition_variable partsCame, cutsCame;
  std::deque<std::pair<size_t, Look::Part*>> parts;
  std::vector<std::vector<Look::Part>> cuts(due.size());
  std::vector<std::atomic<size_t>> uncutParts(due.size());
  size_t uncut = std::ranges::count(large, true);
  // Which people are cut.
  std::vector<std::atomic<bool>> cut(due.size());
  const auto isCut = [&](size_t person) {
    cut[person].store(true, std::memory_order_release);
    const std::lock_guard lock(cutting);
    cutsCame.notify_all();
  };
  const auto endCut = [&](size_t person) {
    {
      const std::lock_guard lock(due[person].figure->guard);
      due[person].look->endCut(cuts[person], *due[person].figure->pieces);
    }
    cut[person].store(true, std::memory_order_release);
    const std::lock_guard lock(cutting);
    if (--uncut == 0) partsCame.notify_all();
    cutsCame.notify_all();
  };
  const auto beginCut = [&](size_t person) {
    {
      const std::lock_guard lock(due[person].figure->guard);
      cuts[person] = due[person].look->beginCut(due[person].whole, CUT_PARTS, CUT_PART);
    }
    if (cuts[person].empty()) return endCut(person);
    uncutParts[person] = cuts[person].size();
    const std::lock_guard lock(cutting);
    for (Look::Part& part : cuts[person]) parts.emplace_back(person, &part);
    partsCame.notify_all();
    cutsCame.notify_all();
  };
  for (size_t person = 0; person < due.size(); ++person) {
    if (large[person] && unpainted[person] == 0) beginCut(person);
  }
  std::atomic<size_t> next = 0;
  const auto run = [&](size_t each) {
    const Job& job = jobs[each];
    const Due& person = due[job.person];
    if (job.tile) {
      person.look->paintTile(job.layer, *job.raster, *job.tile);
      if (--unpainted[job.person] > 0) return;
    }
    if (large[job.person]) return beginCut(job.person);
    {
      const std::lock_guard lock(person.figure->guard);
      person.look->cutIntoCells(person.whole, *person.figure->pieces);
    }
    isCut(job.person);
  };
  // Cuts a part of a large person's cut, if one is waiting; `lock` holds `cutting`.
  const auto cutAPart = [&](std::unique_lock<std::mutex>& lock) {
    if (parts.empty()) return false;
    const auto [person, part] = parts.front();
    parts.pop_front();
    lock.unlock();
    due[person].look->cut(*part, *due[person].figure->pieces);
    if (--uncutParts[person] == 0) endCut(person);
    lock.lock();
    return true;
  };
  const std::function<void(int)> work = [&](int) {
    for (size_t each = next++; each < jobs.size(); each = next++) run(each);
    // Then parts of cuts, until every large person is cut.
    std::unique_lock lock(cutting);
    while (true) {
      partsCame.wait(lock, [&] { return !parts.empty() || uncut == 0; });
      if (!cutAPart(lock)) return;
    }
  };
  // The survey, which reaches a person only once it is cut, paints and cuts meanwhile what is left.
  Painting underWay{[&](size_t person) {
    while (!cut[person].load(std::memory_order_acquire)) {
      if (const size_t each = next++; each < jobs.size()) {
        run(each);
        continue;
      }
      std::unique_lock lock(cutting);
      cutsCame.wait(lock, [&] { return cut[person].load(std::memory_order_acquire) || !parts.empty(); });
      cutAPart(lock);
    }
  }};
  for (size_t person = 0; person < due.size(); ++person) due[person].figure->dueAs = static_cast<long>(person);
  painting = &underWay;
  workers.start(work, std::ranges::count(large, true) > 0 ? Workers::count() : static_cast<int>(jobs.size()));
  // The jobs read what is painted and the looks chosen, which stay until all have ended.
  const auto ending = [&] {
    workers.finish();
    painting = nullptr;
    for (const Due& person : due) person.figure->dueAs = -1;
  };
  try {
    meanwhile();
  } catch (...) {
    ending();
    throw;
  }
  ending();
}

namespace {

/// Where a clip that goes on as it did from `last` to `now` stands next: the same steps again, on a timeline of
/// `frames` frames that loops or not.
Moment nextMoment(const Moment& last, const Moment& now, int frames, bool loops) {
  Moment next{now.frame + (now.frame - last.frame), now.clock + (now.clock - last.clock),
              std::max(0, now.rest + (now.rest - last.rest))};
  next.frame = loops ? (next.frame - 1 + frames) % frames + 1 : std::clamp(next.frame, 1, frames);
  return next;
}

}  // namespace

std::shared_ptr<Figure::Ahead> Figure::poseAhead(const Matrix& through, const Rect& visible, long frame) const {
  const std::lock_guard lock(guard);
  ahead.reset();
  const Moment now = moment(), last = std::exchange(momentDrawn, now);
  const Placement at = placementOf(through);
  const bool moved = !(std::exchange(placedDrawn, at.placed) == at.placed);
  // Only a clip seen going on, from one frame to the next, is taken to go on so; a person who moved in the last frame
  // is likely to move on.
  if (std::exchange(momentDrawnOn, frame) != frame - 1 || now.clock <= last.clock || moved) return nullptr;
  if (!contentBounds(through).overlaps(visible)) return nullptr;
  const Timeline& art = timeline();
  const Moment next = nextMoment(last, now, art.frames, art.run == Timeline::Run::Loop && art.frames > 1);
  std::shared_ptr<const rig::Posture> posture = art.performance->at(next.frame, next.clock);
  auto nextLikeness = posture->likeness();
  const size_t hash = hashOf(nextLikeness);
  const std::uint32_t held = heldNow();
  const Rect screen = fromWhole(visible, at.whole);
  auto look = std::make_shared<Look>(
      Look{std::move(posture), std::move(nextLikeness), hash, at.placed, held, frame + 1, frame + 1});
  const Rect area = keptArea(look->covered, screen);
  // A pose kept there is copied.
  const auto kept = std::ranges::find_if(looks, [&](const auto& each) {
    return each->hash == hash && each->held == held && each->placed == at.placed && each->likeness == look->likeness;
  });
  if (kept != looks.end() && (*kept)->firstKept() && (*kept)->holds(screen.grown(SCREEN_MARGIN).roundedOut()))
    return nullptr;
  look->ownLayers = look->newLayers(area);
  auto made = std::make_shared<Ahead>();
  made->performance = art.performance;
  made->moment = next;
  made->look = std::move(look);
  made->area = area;
  ahead = made;
  return made;
}

void Figure::paintNextPoses(const People& figures, const Rect& visible, std::vector<std::function<void()>>& parts) {
  aheadNow.clear();
  const long frame = cache().frame();
  for (const auto& [figure, through] : figures) {
    if (auto next = figure->poseAhead(through, visible, frame)) aheadNow.push_back(std::move(next));
  }
  // The largest first, so that no thread is left with a large one at the end.
  std::ranges::sort(aheadNow, std::greater{}, [](const auto& next) { return next->area.width * next->area.height; });
  for (const auto& next : aheadNow) {
    ++posesPaintedAhead;
    for (size_t layer = 0; layer < next->look->ownLayers.size(); ++layer) {
      parts.emplace_back([layer, pose = std::weak_ptr(next)] {
        const std::shared_lock painting(poseAheadGate());
        const auto held = pose.lock();
        if (!held) return;
        const unsigned standIns = Image::standIns();
        held->look->paintTile(layer, *held->look->ownLayers[layer], held->look->ownLayers[layer]->tiles.front(), true);
        if (Image::standIns() != standIns) held->unsettled = true;
        held->painted.fetch_add(1, std::memory_order_release);
        ++layersPaintedAhead;
      });
    }
  }
}

std::unique_lock<std::shared_mutex> Figure::holdPosesAhead() { return std::unique_lock(poseAheadGate()); }

void Figure::forgetPosesAhead() { aheadNow.clear(); }

Figure::AheadCounts Figure::posesAhead() {
  long unpainted = 0;
  for (const auto& next : aheadNow) {
    unpainted += static_cast<long>(next->look->ownLayers.size() - next->painted.load(std::memory_order_acquire));
  }
  return {posesPaintedAhead, posesDrawnAhead, layersPaintedAhead, unpainted};
}

void Figure::surveyContent(Survey& survey, const Matrix& screen, double) const {
  if (painting && dueAs >= 0) painting->await(static_cast<size_t>(dueAs));
  const Placement at = placementOf(screen);
  const Rect bounds = contentBounds(screen);
  if (bounds.overlaps(survey.visibleArea())) {
    if (const auto look = keptLook(at.placed, fromWhole(survey.visibleArea(), at.whole)))
      return surveyLayers(survey, at, *look);
  }
  // What it holds is drawn in among its limbs.
  Digest state;
  bool unsettled = false, copied = false;
  {
    const Survey::Folding held(survey);
    for (size_t i = 0; i < placedChildren().size(); ++i) {
      placedChildren()[i]->survey(survey, screen * posture().anchor(timeline().layers[i].anchor), 1);
    }
    state << held.state();
    unsettled = held.unsettled() || this->unsettled();
    copied = held.copied();
  }
  // A pose that comes again looks as it did.
  posture();
  for (const std::uint64_t value : likeness) state << value;
  state << screen;
  // On a screen a pose is laid on from pixels, at whole pixels; what it holds may be drawn otherwise.
  if (copied) return survey.addCopy(serial(), state.value(), bounds, unsettled, {});
  survey.add(serial(), state.value(), bounds, unsettled);
}

}  // namespace runtime
