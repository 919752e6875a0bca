#include "runtime/Image.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/RasterCache.h"
#include "runtime/Runtime.h"
#include "runtime/Workers.h"

namespace runtime {

namespace {

constexpr double TILE = 256, STRIP = 128, LARGEST_RASTER = 30e6;
/// A raster larger than this is painted ahead, and its picture drawn otherwise until it is: every tile, or strip,
/// costs the picture's shapes that reach into it, and a large picture's raster costs a frame several times its paint.
/// A costly picture, which is stretched from pixels it has meanwhile, is painted ahead at a quarter of that.
constexpr double LARGEST_RASTER_IN_FRAME = 4 * TILE * TILE;
/// How far beyond a pixel of the screen resampling may read.
constexpr double FILTER_REACH = 8;
constexpr size_t MOST_RASTERS = 24, MOST_SIGHTINGS = 24;

RasterCache& cache() { return Runtime::current().rasterCache(); }

thread_local unsigned drawnStandIn = 0, painted = 0, awaited = 0;

/// A rectangle of the pixels, as large as is quickly found, in which every one is opaque: the edges that are not are
/// cut off one row or column at a time, the one with most such pixels first, and a hole left inside is cut out by
/// keeping the largest side of it.
Rect opaqueWithin(const Pixels& pixels, Rect within, int holes = 3) {
  const unsigned char* data = pixels.data();
  const auto stride = static_cast<size_t>(pixels.stride());
  const auto opaque = [&](int x, int y) {
    std::uint32_t value;
    std::memcpy(&value, data + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4, sizeof value);
    return value >= 0xff000000U;
  };
  auto left = static_cast<int>(within.x), top = static_cast<int>(within.y), right = static_cast<int>(within.right()),
       bottom = static_cast<int>(within.bottom());
  const auto inRow = [&](int y) {
    int gaps = 0;
    for (int x = left; x < right; ++x) gaps += !opaque(x, y);
    return gaps;
  };
  const auto inColumn = [&](int x) {
    int gaps = 0;
    for (int y = top; y < bottom; ++y) gaps += !opaque(x, y);
    return gaps;
  };
  // Pixels that are not opaque along the top, bottom, left and right edges. An edge cut off takes its ends from the
  // two edges beside it.
  std::array<int, 4> gaps{};
  if (left < right && top < bottom) gaps = {inRow(top), inRow(bottom - 1), inColumn(left), inColumn(right - 1)};
  while (left < right && top < bottom) {
    const auto most = std::ranges::max_element(gaps) - gaps.begin();
    if (gaps[most] > 0) {
      if (most < 2) {
        const int row = most == 0 ? top++ : --bottom;
        gaps[2] -= !opaque(left, row);
        gaps[3] -= !opaque(right - 1, row);
        if (top < bottom) gaps[most] = inRow(most == 0 ? top : bottom - 1);
      } else {
        const int column = most == 2 ? left++ : --right;
        gaps[0] -= !opaque(column, top);
        gaps[1] -= !opaque(column, bottom - 1);
        if (left < right) gaps[most] = inColumn(most == 2 ? left : right - 1);
      }
      continue;
    }
    for (int y = top + 1; y < bottom - 1; ++y) {
      for (int x = left + 1; x < right - 1; ++x) {
        if (opaque(x, y)) continue;
        if (holes == 0) return {};
        Rect best;
        for (const Rect side : {Rect{1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (y - top)},
                                Rect{1.0 * left, y + 1.0, 1.0 * (right - left), 1.0 * (bottom - y - 1)},
                                Rect{1.0 * left, 1.0 * top, 1.0 * (x - left), 1.0 * (bottom - top)},
                                Rect{x + 1.0, 1.0 * top, 1.0 * (right - x - 1), 1.0 * (bottom - top)}}) {
          if (const Rect found = opaqueWithin(pixels, side, holes - 1);
              found.width * found.height > best.width * best.height) {
            best = found;
          }
        }
        return best;
      }
    }
    return {1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (bottom - top)};
  }
  return {};
}

/// The rectangle of the pixels outside which all are transparent; empty where all are.
Rect inkedWithin(const Pixels& pixels) {
  const unsigned char* data = pixels.data();
  const auto stride = static_cast<size_t>(pixels.stride());
  int left = pixels.width(), top = pixels.height(), right = 0, bottom = 0;
  for (int y = 0; y < pixels.height(); ++y) {
    const unsigned char* row = data + static_cast<size_t>(y) * stride;
    int first = 0, last = pixels.width();
    const auto empty = [&](int x) {
      std::uint32_t value;
      std::memcpy(&value, row + static_cast<size_t>(x) * 4, sizeof value);
      return value == 0;
    };
    while (first < last && empty(first)) ++first;
    if (first == last) continue;
    while (empty(last - 1)) --last;
    left = std::min(left, first), right = std::max(right, last);
    top = std::min(top, y), bottom = y + 1;
  }
  return right > left ? Rect{1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (bottom - top)} : Rect{};
}

/// The rectangles of blocks of the pixels outside which all are transparent, none where all are, or unset where every
/// block has something: a picture of scattered things, as a band of rain is, is mostly transparent within its tiles.
std::optional<std::vector<Rect>> inkedBlocks(const Pixels& pixels) {
  constexpr int BLOCK = 16;
  const int width = pixels.width(), height = pixels.height(), columns = (width + BLOCK - 1) / BLOCK,
            rows = (height + BLOCK - 1) / BLOCK;
  const unsigned char* data = pixels.data();
  const auto stride = static_cast<size_t>(pixels.stride());
  std::vector<char> inked(static_cast<size_t>(columns) * static_cast<size_t>(rows));
  for (int y = 0; y < height; ++y) {
    const unsigned char* row = data + static_cast<size_t>(y) * stride;
    char* blocks = inked.data() + static_cast<size_t>(y / BLOCK) * static_cast<size_t>(columns);
    for (int column = 0; column < columns; ++column) {
      if (blocks[column]) continue;
      const int from = column * BLOCK, to = std::min(width, from + BLOCK);
      for (int x = from; x < to && !blocks[column]; ++x) {
        std::uint32_t value;
        std::memcpy(&value, row + static_cast<size_t>(x) * 4, sizeof value);
        blocks[column] = value != 0;
      }
    }
  }
  if (std::ranges::all_of(inked, [](char each) { return each != 0; })) return std::nullopt;
  // Runs along each row of blocks; a run like one just above it lengthens that one.
  std::vector<Rect> found;
  std::vector<size_t> above;
  for (int row = 0; row < rows; ++row) {
    std::vector<size_t> here;
    const double top = row * BLOCK, tall = std::min(height - row * BLOCK, BLOCK);
    for (int column = 0; column < columns;) {
      const size_t at = static_cast<size_t>(row) * static_cast<size_t>(columns);
      if (!inked[at + static_cast<size_t>(column)]) {
        ++column;
        continue;
      }
      int end = column;
      while (end < columns && inked[at + static_cast<size_t>(end)]) ++end;
      const Rect run{1.0 * column * BLOCK, top, 1.0 * (std::min(width, end * BLOCK) - column * BLOCK), tall};
      const auto like = std::ranges::find_if(
          above, [&](size_t each) { return found[each].x == run.x && found[each].width == run.width; });
      if (like != above.end()) {
        found[*like].height += tall;
        here.push_back(*like);
      } else {
        here.push_back(found.size());
        found.push_back(run);
      }
      column = end;
    }
    above.swap(here);
  }
  // Each to what it has, so that on the screen it touches as few of the changed region's tiles as it can.
  for (Rect& rect : found) {
    const Rect inked = inkedWithin(pixels.part(rect));
    rect = {rect.x + inked.x, rect.y + inked.y, inked.width, inked.height};
  }
  return found;
}

/// Whether the canvas draws on whole pixels, moved by whole pixels and clipped to rectangles of them: there pixels laid
/// on in place, if opaque, come out as they are.
bool onWholePixels(Canvas& canvas) {
  const Matrix m = canvas.matrix();
  const auto whole = [](double value) { return value == std::floor(value); };
  if (m.a != 1 || m.b != 0 || m.c != 0 || m.d != 1 || !whole(m.tx) || !whole(m.ty)) return false;
  cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(canvas.cairo());
  bool boxes = clip->status == CAIRO_STATUS_SUCCESS;
  for (int i = 0; boxes && i < clip->num_rectangles; ++i) {
    const cairo_rectangle_t& box = clip->rectangles[i];
    boxes = whole(box.x) && whole(box.y) && whole(box.width) && whole(box.height);
  }
  cairo_rectangle_list_destroy(clip);
  return boxes;
}

/// Sizes and angles in an order of their own, for what threads may make in any order.
bool ordered(const Matrix& m, const Matrix& n) { return std::tie(m.a, m.b, m.c, m.d) < std::tie(n.a, n.b, n.c, n.d); }

double magnification(const Matrix& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

/// A frame's lots find the forms chosen in the order drawn (see choose), and one they do not find takes new pixels as
/// a pose's pictures do; a whole drawing's threads share the frame's share as they meet the pictures.
Image::Share share() {
  const Hiding* lot = Hiding::current;
  return lot && lot->survey == 0 ? Image::Share::Whole : Image::Share::Alone;
}

}  // namespace

Image::Image(const Rect& bounds, Painter paintWith, bool isCostly)
    : area(bounds), painter(std::move(paintWith)), costly(isCostly) {}

Image::Image(const Pixels& pixels, double width, double height)
    : Image({0, 0, width, height}, [=](Canvas& canvas) {
        canvas.paint(pixels, {0, 0, width, height});
      }) {
  fromPixels = true;
}

void Image::draw(Canvas& canvas, double alpha) const {
  if (!canvas.visibleArea().overlaps(area)) return;
  const Canvas::Saved saved(canvas);
  const Matrix full = canvas.matrix(), linear{full.a, full.b, full.c, full.d};
  const auto forms = canvas.oneOff ? Runtime::Forms::Chosen : Runtime::current().forms();
  const bool again = forms != Runtime::Forms::Chosen;
  const std::shared_ptr<Raster> raster =
      again                   ? rasterAsDrawn(linear, forms == Runtime::Forms::AsDrawn)
      : !canvas.oneOff        ? rasterFor(linear, linear.map(canvas.visibleArea()).grown(FILTER_REACH + 1), share())
      : canvas.usesHeldPixels ? heldRaster(linear)
                              : nullptr;
  if (canvas.oneOff && !raster) return paint(canvas, alpha);

  // On whole pixels a remembered picture is a plain copy. The nudge makes every column of a frame round alike.
  const Matrix snap = Matrix::placing({std::floor(full.tx + 0.501), std::floor(full.ty + 0.501)});
  const bool stretched = raster && !alike(raster->linear, linear);
  const Rect onScreen = (snap * linear).map(area).roundedOut();
  if (stretched) {
    // Pixels of another size spread past their edges as far as they are stretched, which can be many pixels one way
    // when the picture has only grown the other: it keeps within its bounds on the screen, as when it is painted.
    canvas.setMatrix({});
    canvas.clip(onScreen);
  }
  canvas.setMatrix(!raster ? snap * linear : stretched ? snap * linear * raster->linear.inverted() : snap);
  if (!canvas.oneOff && !again && (!raster || stretched)) countStandIn();
  if (!canvas.oneOff && !again && stretched) ++awaited;
  // A drawing for a comparison resamples, so that what was kept is compared with what it stands for.
  if (stretched && raster->whole && !canvas.oneOff && !again && alpha >= 1 && drawTurned(canvas, *raster, onScreen))
    return;
  if (raster) return drawRaster(canvas, *raster, alpha);
  if (!canvas.oneOff) {
    ++painted;
    paintedOn.store(cache().frame(), std::memory_order_relaxed);
  }
  paint(canvas, alpha);
}

bool Image::keep(const Matrix& transform) const {
  const auto raster = heldRaster({transform.a, transform.b, transform.c, transform.d});
  if (raster) raster->lastUsed = cache().frame();
  return raster && !raster->pending;
}

unsigned Image::standIns() { return drawnStandIn; }

unsigned Image::paintedOnScreen() { return painted; }

unsigned Image::awaitedPixels() { return awaited; }

bool Image::paintedLately() const { return paintedOn.load(std::memory_order_relaxed) >= cache().frame() - 1; }

bool Image::alike(const Matrix& m, const Matrix& n) {
  return std::abs(m.a - n.a) + std::abs(m.b - n.b) + std::abs(m.c - n.c) + std::abs(m.d - n.d) < 2e-4;
}

bool Image::largerThanDesignHolds(const Rect& covered) { return covered.width * covered.height > LARGEST_RASTER; }

void Image::countStandIn() {
  ++drawnStandIn;
  cache().addStandIn();
}

void Image::paint(Canvas& canvas, double alpha) const {
  const Matrix matrix = canvas.matrix();
  canvas.setMatrix({});
  canvas.clip(matrix.map(area).roundedOut());
  canvas.setMatrix(matrix);
  if (alpha >= 1) return painter(canvas);
  cairo_push_group(canvas.cairo());
  painter(canvas);
  cairo_pop_group_to_source(canvas.cairo());
  cairo_paint_with_alpha(canvas.cairo(), alpha);
}

void Image::drawRaster(Canvas& canvas, Raster& raster, double alpha) const {
  const Rect needed = canvas.visibleArea().grown(raster.whole ? FILTER_REACH : 0);
  // Opaque pixels laid over others, at full opacity and whole pixel for whole pixel, replace them: where all that is
  // drawn of a tile is opaque, it is copied, which is quicker.
  const bool onWhole = !raster.whole && onWholePixels(canvas), copies = onWhole && alpha >= 1;
  // Transparent pixels laid over others leave them as they are: on whole pixels only the blocks of a tile that have
  // something are laid on.
  const bool over = onWhole && cairo_get_operator(canvas.cairo()) == CAIRO_OPERATOR_OVER;
  for (Raster::Tile& kept : raster.tiles) {
    if (!kept.area.overlaps(needed)) continue;
    // A tile that a thread painting ahead has begun is painted again for this drawing rather than waited for: that
    // thread runs below the game's priority, and a busy machine may leave it waiting for tens of milliseconds. The
    // pixels are the same, and nothing of them is kept. A drawing's own threads wait for one another.
    std::optional<Raster::Tile> apart;
    if (!raster.whole && kept.begun && !kept.ready) {
      apart.emplace().area = kept.area;
      paintPixels(raster, *apart);
    } else {
      paintTile(raster, kept);
    }
    if (raster.whole) continue;
    const Raster::Tile& tile = apart ? *apart : kept;
    if (copies && tile.opaque.holds(tile.area.intersected(needed))) {
      // A copy replaces all that the clip lets through, also beyond the pixels copied.
      const Canvas::Saved saved(canvas);
      canvas.clip(tile.opaque);
      cairo_set_operator(canvas.cairo(), CAIRO_OPERATOR_SOURCE);
      canvas.paint(*tile.pixels, tile.area);
    } else if (over && tile.inked) {
      if (std::ranges::none_of(*tile.inked, [&](const Rect& part) { return part.overlaps(needed); })) continue;
      const Canvas::Saved saved(canvas);
      cairo_new_path(canvas.cairo());
      for (const Rect& part : *tile.inked) {
        if (part.overlaps(needed)) cairo_rectangle(canvas.cairo(), part.x, part.y, part.width, part.height);
      }
      cairo_clip(canvas.cairo());
      canvas.paint(*tile.pixels, tile.area, alpha);
    } else {
      canvas.paint(*tile.pixels, tile.area, alpha);
    }
  }
  if (raster.whole) canvas.paint(*raster.whole, raster.area, alpha);
}

bool Image::drawTurned(Canvas& canvas, Raster& raster, const Rect& area) const {
  // As drawRaster lays the pixels on.
  const Matrix m = canvas.matrix() * Matrix::placing({raster.area.x, raster.area.y});
  if (m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1) return false;
  const Pixels& target = canvas.target();
  const Rect within = area.intersected({0, 0, 1.0 * target.width(), 1.0 * target.height()});
  if (within.empty()) return false;
  const Canvas::Resampling resampling = Canvas::resampling(m);
  // Cairo resamples turned pixels each on its own before it lays them on, so that resampled apart they come out the
  // same; pixels only stretched it resamples several times as fast, and some a step otherwise when resampled apart.
  if (resampling.toPixels.b == 0 && resampling.toPixels.c == 0) return false;
  const auto turned = cache().turned(raster, resampling, within);
  if (!turned) return false;
  turned->made([&] {
    // Each pixel is resampled from the same place as on the target: a move by whole pixels keeps the transform on
    // the grid that gives each pixel alike.
    const Rect needed = canvas.matrix().inverted().map(within).grown(FILTER_REACH);
    for (Raster::Tile& tile : raster.tiles) {
      if (tile.area.overlaps(needed)) paintTile(raster, tile);
    }
    const Pixels all = Pixels::apart(static_cast<int>(within.width), static_cast<int>(within.height));
    Canvas(all).paintResampled(*raster.whole,
                               {resampling.toPixels * Matrix::placing({within.x, within.y}), resampling.bilinear});
    // A picture turned within its bounds leaves their corners empty, and has empty parts of its own.
    const Rect inked = inkedWithin(all);
    turned->inked = {inked.x + within.x, inked.y + within.y, inked.width, inked.height};
    if (inked == Rect{0, 0, within.width, within.height}) {
      turned->pixels = all;
    } else if (!inked.empty()) {
      Canvas kept(turned->pixels.emplace(Pixels::apart(static_cast<int>(inked.width), static_cast<int>(inked.height))));
      cairo_set_operator(kept.cairo(), CAIRO_OPERATOR_SOURCE);
      cairo_set_source_surface(kept.cairo(), all.surface().get(), -inked.x, -inked.y);
      cairo_paint(kept.cairo());
    }
    cache().madeTurned(*turned);
  });
  if (!turned->pixels) return true;
  canvas.setMatrix({});
  cairo_set_source_surface(canvas.cairo(), turned->pixels->surface().get(), turned->inked.x, turned->inked.y);
  cairo_paint(canvas.cairo());
  return true;
}

void Image::paintTile(Raster& raster, Raster::Tile& tile) const {
  // A drawing then paints the tile for itself rather than wait for this thread.
  if (Background::paintingAhead() && !tile.ready) tile.begun = true;
  tile.painted([&] {
    paintPixels(raster, tile);
    tile.ready = true;
    raster.paintedPixels += static_cast<long>(tile.area.width * tile.area.height);
  });
}

std::optional<std::vector<Rect>> Image::inkedOn(const Matrix& transform, const Rect& visible) const {
  const auto raster = heldRaster({transform.a, transform.b, transform.c, transform.d});
  if (!raster || raster->pending || raster->whole) return std::nullopt;
  // As `draw` puts it.
  const Point snap{std::floor(transform.tx + 0.501), std::floor(transform.ty + 0.501)};
  const auto placed = [&](const Rect& rect) { return Rect{rect.x + snap.x, rect.y + snap.y, rect.width, rect.height}; };
  std::vector<Rect> inked;
  double covered = 0, held = 0;
  for (const Raster::Tile& tile : raster->tiles) {
    const Rect on = placed(tile.area).intersected(visible);
    if (on.empty()) continue;
    if (!tile.ready) return std::nullopt;
    covered += on.width * on.height;
    if (!tile.inked) {
      inked.push_back(on);
      held += on.width * on.height;
      continue;
    }
    for (const Rect& part : *tile.inked) {
      if (const Rect shown = placed(part).intersected(visible); !shown.empty()) {
        inked.push_back(shown);
        held += shown.width * shown.height;
      }
    }
  }
  if (held > covered / 2) return std::nullopt;
  return inked;
}

void Image::paintPixels(const Raster& raster, Raster::Tile& tile) const {
  Canvas own(tile.pixels.emplace(raster.whole ? raster.whole->columns(tile.area.x - raster.area.x, tile.area.width)
                                              : Pixels::apart(tile.area.width, tile.area.height)));
  own.oneOff = true;
  own.setMatrix(Matrix::placing({-tile.area.x, -tile.area.y}) * raster.linear);
  painter(own);
  const Rect inner = opaqueWithin(*tile.pixels, {0, 0, tile.area.width, tile.area.height});
  tile.opaque = {inner.x + tile.area.x, inner.y + tile.area.y, inner.width, inner.height};
  if (!raster.whole) {
    tile.inked = inkedBlocks(*tile.pixels);
    if (tile.inked) {
      for (Rect& part : *tile.inked) part = {part.x + tile.area.x, part.y + tile.area.y, part.width, part.height};
    }
  }
}

Rect Image::opaqueOn(const Matrix& transform, const Rect& visible) const {
  const auto raster = heldRaster({transform.a, transform.b, transform.c, transform.d});
  if (!raster || raster->pending) return {};
  // As `draw` puts it.
  const Point snap{std::floor(transform.tx + 0.501), std::floor(transform.ty + 0.501)};
  const auto placed = [&](const Rect& rect) { return Rect{rect.x + snap.x, rect.y + snap.y, rect.width, rect.height}; };
  Rect covered;
  for (const Raster::Tile& tile : raster->tiles) {
    if (const Rect on = placed(tile.area); on.overlaps(visible)) {
      if (!tile.ready) return {};
      covered = covered.united(on);
    }
  }
  covered = covered.intersected(visible);
  // Tiles at its edges may be opaque only within: the rectangle shrinks to what all of them cover.
  for (bool shrunk = true; shrunk && !covered.empty();) {
    shrunk = false;
    for (const Raster::Tile& tile : raster->tiles) {
      // A tile beyond the visible area may be being painted ahead meanwhile: its opaque part is not read.
      const Rect needed = placed(tile.area).intersected(covered);
      if (needed.empty()) continue;
      const Rect opaque = placed(tile.opaque);
      if (opaque.holds(needed)) continue;
      // The cut that keeps the most: to the tile's opaque part, or past the tile.
      const Rect within = needed.intersected(opaque);
      std::vector<Rect> cuts{Rect{needed.right(), covered.y, covered.right() - needed.right(), covered.height},
                             Rect{covered.x, covered.y, needed.x - covered.x, covered.height},
                             Rect{covered.x, needed.bottom(), covered.width, covered.bottom() - needed.bottom()},
                             Rect{covered.x, covered.y, covered.width, needed.y - covered.y}};
      if (!within.empty()) {
        cuts.insert(cuts.end(), {Rect{within.x, covered.y, covered.right() - within.x, covered.height},
                                 Rect{covered.x, covered.y, within.right() - covered.x, covered.height},
                                 Rect{covered.x, within.y, covered.width, covered.bottom() - within.y},
                                 Rect{covered.x, covered.y, covered.width, within.bottom() - covered.y}});
      }
      Rect next;
      for (const Rect& cut : cuts) {
        if (!(cut == covered) && cut.width > 0 && cut.height > 0 && cut.width * cut.height > next.width * next.height) {
          next = cut;
        }
      }
      if (next.empty()) return {};
      covered = next;
      shrunk = true;
    }
  }
  return covered;
}

void Image::prepare(const Matrix& linear, std::vector<std::function<void()>>& unpainted,
                    const std::optional<Rect>& within, bool away) const {
  const std::lock_guard lock(Workers::lazyState());
  std::shared_ptr<Raster> held = heldRaster(linear);
  if (!held) held = addRaster(linear);
  if (!held) return;
  held->lastUsed = cache().frame();
  if (away) held->heldAway = cache().frame();
  // The parts may be painted after the cache has let go of the raster, and a drawing may paint one meanwhile.
  for (Raster::Tile& tile : held->tiles) {
    if (tile.ready || tile.begun || (within && !tile.area.overlaps(*within))) continue;
    unpainted.emplace_back([this, held, &tile] {
      if (!tile.begun.exchange(true)) paintTile(*held, tile);
    });
  }
}

void Image::choose(const Matrix& screen, const Rect& within) const {
  if (!screen.invertible()) return;
  const Rect shown = screen.inverted().map(within);
  if (!shown.overlaps(area)) return;
  const Matrix linear{screen.a, screen.b, screen.c, screen.d};
  rasterFor(linear, linear.map(shown).grown(FILTER_REACH + 1), Share::InOrder);
}

std::shared_ptr<Raster> Image::rasterFor(const Matrix& linear, const Rect& needed, Share share) const {
  const std::lock_guard lock(Workers::lazyState());
  const bool inOrder = share == Share::InOrder, counted = share != Share::Alone;
  const long frame = cache().frame();
  // Forms chosen apart, as a pose's pictures are on the threads that paint them, see only what was made otherwise or
  // before this frame.
  const auto seen = [&](const Raster& raster) { return counted || !raster.madeApart || raster.madeIn < frame; };
  // A frame draws a picture at one size and angle in one form, in every column that it reaches into, and its
  // drawing again for a comparison takes that form too. One chosen in the order drawn stands for the frame's
  // drawing on the screen, also over one that a pose painted meanwhile chose for itself.
  const Choice* made = choiceFor(linear);
  if (made && inOrder && !made->inOrder) {
    std::erase_if(choices, [&](const Choice& choice) { return &choice == made; });
    made = nullptr;
  }
  if (made) {
    if (const auto waiting = made->waiting.lock()) {
      wantPainted(waiting, needed);
      ++awaited;
    }
    if (!made->painted) made->raster.lock()->lastUsed = frame;
    return made->painted ? nullptr : made->raster.lock();
  }
  // A raster too large for a frame is painted ahead once the picture has been wanted at its size and angle in two
  // frames running, which never comes for one that moves on in every frame, as a swaying one does: drawn as vectors
  // meanwhile in every frame, on a larger screen it is painted in the frame up to as many tiles as the screen holds
  // of those of the design's size, as it is there.
  const bool movesOn =
      !costly && std::ranges::any_of(choices, [&](const Choice& choice) { return choice.frame == frame - 1; }) &&
      std::ranges::none_of(
          choices, [&](const Choice& choice) { return choice.frame == frame - 1 && alike(choice.linear, linear); });
  const double inFrame =
      costly ? LARGEST_RASTER_IN_FRAME / 4 : LARGEST_RASTER_IN_FRAME * (movesOn ? cache().screenScaling() : 1);
  // Those of the frame before stay for the rest of this one, so that each size and angle drawn in it finds them.
  std::erase_if(choices, [&](const Choice& choice) { return choice.frame < frame - 1; });
  const auto chosen = [&](std::shared_ptr<Raster> raster) {
    choices.push_back({linear, frame, raster, raster == nullptr, {}, inOrder});
    return raster;
  };
  // A large raster is painted ahead: meanwhile the picture is drawn as before it had one.
  const auto pendingOne = [&](const std::shared_ptr<Raster>& pending) {
    auto standIn = standInFor(pending, needed);
    if (pending->pending) {
      choices.push_back({linear, frame, standIn, standIn == nullptr, pending, inOrder});
      ++awaited;
    }
    return pending->pending ? standIn : chosen(pending);
  };
  std::erase_if(rasters, [](const auto& raster) { return raster.expired(); });
  const auto held = [&](auto fits) -> std::shared_ptr<Raster> {
    for (const auto& each : rasters) {
      if (auto raster = each.lock(); fits(*raster)) {
        raster->lastUsed = frame;
        return raster;
      }
    }
    return nullptr;
  };
  if (auto exact = held([&](const Raster& has) { return alike(has.linear, linear); }))
    return exact->pending ? pendingOne(exact) : chosen(exact);
  // A picture that turns or grows would be painted anew for every frame of it: remembered pixels are resampled.
  // Pixels are stretched from their own as cheaply.
  const bool resampled = costly || (!fromPixels && movedSinceLastFrame(linear));
  if (seenBefore(linear) && !(counted && cache().isBusy())) {
    // Pixels painted ahead for it are the same as those it would paint now; one painted ahead in part goes on so.
    const Rect covered = linear.map(area).roundedOut();
    const bool paintedInFrame = covered.width * covered.height <= inFrame;
    auto raster = addRaster(linear, false, counted, paintedInFrame ? takeExpected(linear) : nullptr);
    if (!raster || raster->area.width * raster->area.height <= inFrame) return chosen(raster);
    raster->pending = true;
    return pendingOne(raster);
  }
  if (!resampled) {
    // Painted now at its first sight, or with the frame's share of new pixels spent, it is remembered in the next
    // frame if seen there so again: its pixels are painted ahead meanwhile where it is seen. A picture of pixels that
    // grows, as a photo's popup does, is painted at a new size in every frame.
    const Rect covered = linear.map(area).roundedOut();
    if (inOrder && covered.width * covered.height <= inFrame && !movedSinceLastFrame(linear)) expect(linear, needed);
    return chosen(nullptr);
  }
  const double wanted = magnification(linear);
  if (auto near = nearSize(wanted, !counted)) return chosen(near);
  // A picture that has outgrown its pixels is likely to grow on.
  const bool outgrown = std::ranges::any_of(rasters, [&](const auto& each) {
    const auto raster = each.lock();
    return raster && seen(*raster);
  });
  for (const double scale : {outgrown ? 1.5 * wanted : wanted, wanted}) {
    // A costly picture is never painted directly; another is, where its new pixels would cost more than its paint.
    // Another keeps the angle it is drawn at: while it only grows it is then stretched, many times as fast as turned.
    const Matrix resampling =
        costly ? Matrix::placing({}, scale, scale) : linear * Matrix::placing({}, scale / wanted, scale / wanted);
    if (costly || cache().admits(resampling.map(area).roundedOut(), !counted))
      return chosen(addRaster(resampling, true, counted));
  }
  return chosen(nullptr);
}

std::shared_ptr<Raster> Image::standInFor(const std::shared_ptr<Raster>& pending, const Rect& needed) const {
  const auto ready = [&](const Rect& within) {
    return std::ranges::all_of(pending->tiles,
                               [&](const Raster::Tile& tile) { return tile.ready || !tile.area.overlaps(within); });
  };
  // Ready where the last drawing wanted it, or, painted ahead while away, where this one does, it is drawn; a tile
  // that has come into sight since is painted then.
  if (ready(pending->wantedLast == cache().frame() - 1 ? pending->wanted : needed)) {
    pending->pending = false;
    return nullptr;
  }
  std::shared_ptr<Raster> standIn;
  if (costly) {
    // A costly picture is never painted: it is stretched from pixels of a size near, while there are any.
    standIn = nearSize(magnification(pending->linear));
    if (!standIn) {
      pending->pending = false;
      return nullptr;
    }
  }
  wantPainted(pending, needed);
  return standIn;
}

std::shared_ptr<Raster> Image::nearSize(double wanted, bool apart) const {
  const long frame = cache().frame();
  for (const auto& each : rasters) {
    const auto raster = each.lock();
    if (!raster || !raster->whole || raster->pending || (apart && raster->madeApart && raster->madeIn == frame))
      continue;
    if (const double scale = magnification(raster->linear); scale >= 0.7 * wanted && scale <= 2.2 * wanted) {
      raster->lastUsed = cache().frame();
      return raster;
    }
  }
  return nullptr;
}

void Image::wantPainted(const std::shared_ptr<Raster>& pending, const Rect& needed) const {
  const long frame = cache().frame();
  if (pending->wantedLast == frame) {
    pending->wanted = pending->wanted.united(needed);
  } else {
    if (pending->wantedLast < frame - 1) pending->wantedSince = frame;
    pending->wantedLast = frame;
    pending->wanted = needed;
  }
  cache().paintSoon(pending, [image = weak_from_this(), held = std::weak_ptr(pending)](auto& parts) {
    const auto picture = image.lock();
    const auto raster = held.lock();
    if (!picture || !raster) return;
    for (Raster::Tile& tile : raster->tiles) {
      if (tile.ready || tile.begun || !tile.area.overlaps(raster->wanted)) continue;
      parts.emplace_back([picture, raster, &tile] {
        if (!tile.begun.exchange(true)) picture->paintTile(*raster, tile);
      });
    }
  });
}

const Image::Choice* Image::choiceFor(const Matrix& linear) const {
  const long frame = cache().frame();
  // The cache holds what was drawn until the next drawing.
  const auto found = std::ranges::find_if(choices, [&](const Choice& choice) {
    return choice.frame == frame && alike(choice.linear, linear) && (choice.painted || !choice.raster.expired());
  });
  return found == choices.end() ? nullptr : &*found;
}

std::shared_ptr<Raster> Image::rasterAsDrawn(const Matrix& linear, bool drawnNow) const {
  const std::lock_guard lock(Workers::lazyState());
  if (const Choice* made = drawnNow ? choiceFor(linear) : nullptr) return made->painted ? nullptr : made->raster.lock();
  // The pixels of one still being painted ahead are painted apart, so that its painting goes on as if not drawn.
  if (auto held = heldRaster(linear); held && !held->pending) return held;
  return newRaster(linear, false);
}

std::shared_ptr<Raster> Image::heldRaster(const Matrix& linear) const {
  const std::lock_guard lock(Workers::lazyState());
  for (const auto& each : rasters) {
    auto raster = each.lock();
    if (raster && alike(raster->linear, linear)) return raster;
  }
  return nullptr;
}

bool Image::movedSinceLastFrame(const Matrix& linear) const {
  const long frame = cache().frame();
  return std::ranges::any_of(
      sightings, [&](const Sighting& seen) { return seen.frame == frame - 1 && !alike(seen.linear, linear); });
}

bool Image::seenBefore(const Matrix& linear) const {
  const long frame = cache().frame();
  // A costly picture that sways would otherwise be painted anew for each angle that comes round again.
  if (costly) std::erase_if(sightings, [&](const Sighting& seen) { return seen.frame < frame - 1; });
  for (const Sighting& seen : sightings) {
    if (alike(seen.linear, linear)) return seen.frame < frame;
  }
  // Of those seen in one frame, the threads that drew them may have come in any order.
  if (sightings.size() == MOST_SIGHTINGS)
    sightings.erase(std::ranges::min_element(sightings, [](const Sighting& one, const Sighting& other) {
      return one.frame != other.frame ? one.frame < other.frame : ordered(one.linear, other.linear);
    }));
  sightings.push_back({linear, frame});
  return false;
}

void Image::expect(const Matrix& linear, const Rect& needed) const {
  const auto picture = weak_from_this().lock();
  if (!picture) return;
  std::erase_if(expected, [](const auto& each) { return each.expired(); });
  // One expected before, still waiting for the frame's share of new pixels, as the pictures of a screen that appears
  // all at once do, is held on to rather than painted again.
  const auto found = std::ranges::find_if(expected, [&](const auto& each) {
    const auto held = each.lock();
    return held && held->linear == linear;
  });
  std::shared_ptr<Raster> raster = found != expected.end() ? found->lock() : newRaster(linear, false);
  if (!raster) return;
  std::vector<std::function<void()>> parts;
  double pixels = 0;
  for (Raster::Tile& tile : raster->tiles) {
    if (!tile.area.overlaps(needed) || tile.ready || tile.begun) continue;
    pixels += tile.area.width * tile.area.height;
    parts.emplace_back([picture, raster, &tile] {
      if (!tile.begun.exchange(true)) picture->paintTile(*raster, tile);
    });
  }
  // No more than a frame may take of new pixels.
  if (!cache().expect(raster, std::move(parts), pixels)) return;
  raster->madeIn = cache().frame();
  if (found == expected.end()) expected.push_back(raster);
}

std::shared_ptr<Raster> Image::takeExpected(const Matrix& linear) const {
  std::erase_if(expected, [](const auto& each) { return each.expired(); });
  const auto found = std::ranges::find_if(expected, [&](const auto& each) {
    const auto held = each.lock();
    return held && held->linear == linear;
  });
  if (found == expected.end()) return nullptr;
  auto raster = found->lock();
  expected.erase(found);
  raster->lastUsed = raster->madeIn = cache().frame();
  return raster;
}

std::shared_ptr<Raster> Image::addRaster(const Matrix& linear, bool whole, bool counted,
                                         std::shared_ptr<Raster> made) const {
  auto raster = made ? std::move(made) : newRaster(linear, whole);
  if (!raster) return nullptr;
  std::erase_if(rasters, [](const auto& each) { return each.expired(); });
  // The least lately drawn makes way, but not one drawn or surveyed in this frame: a picture that the survey found
  // remembered would be drawn otherwise, and painted again in the next.
  const auto used = [](const std::weak_ptr<Raster>& each) {
    const auto held = each.lock();
    return held ? held->lastUsed : -1;
  };
  if (rasters.size() >= MOST_RASTERS) {
    const auto least = std::ranges::min_element(rasters, {}, used);
    if (used(*least) < cache().frame()) rasters.erase(least);
  }
  // In the order made, and those made in one frame, by threads that may come in any order, by size and angle.
  raster->madeApart = !counted;
  const auto later = std::ranges::find_if(rasters, [&](const auto& each) {
    const auto held = each.lock();
    return held && held->madeIn == raster->madeIn && ordered(raster->linear, held->linear);
  });
  rasters.insert(later, raster);
  cache().add(raster, counted);
  return raster;
}

std::shared_ptr<Raster> Image::newRaster(const Matrix& linear, bool whole) const {
  const Rect covered = linear.map(area).roundedOut();
  whole = whole || costly;
  // Pixels that may be resampled are held whole; tiles only where they are painted, which is where the screen shows
  // them, so that a picture kept on a small screen is kept on a larger one too.
  const double largest = LARGEST_RASTER * (whole ? 1 : cache().screenScaling());
  if (covered.empty() || covered.width * covered.height > largest) return nullptr;
  auto raster = std::make_shared<Raster>();
  raster->linear = linear;
  raster->lastUsed = raster->madeIn = cache().frame();
  raster->area = covered;
  // The strips will write behind Cairo's back, and it would go on treating new pixels as empty.
  if (whole)
    cairo_surface_mark_dirty(raster->whole.emplace(Pixels::apart(covered.width, covered.height)).surface().get());
  const double width = whole ? STRIP : TILE, height = whole ? covered.height : TILE;
  for (double y = covered.y; y < covered.bottom(); y += height) {
    for (double x = covered.x; x < covered.right(); x += width) {
      // Each strip costs all of the picture's shapes: a narrow last one goes with the one before.
      const bool last = whole && covered.right() - x < width * 1.5;
      raster->tiles.emplace_back().area = covered.intersected({x, y, last ? covered.right() - x : width, height});
      if (last) break;
    }
  }
  return raster;
}

bool Image::covers(Point point) const {
  if (!area.contains(point)) return false;
  const Pixels probe(1, 1);
  Canvas canvas(probe);
  canvas.transform(Matrix::placing({0.5 - point.x, 0.5 - point.y}));
  canvas.oneOff = true;
  painter(canvas);
  return probe.argb(0, 0) != 0;
}

Pixels Image::render(double density) const {
  Pixels pixels(std::lround(area.width * density), std::lround(area.height * density));
  Canvas canvas(pixels);
  canvas.transform(Matrix::placing({-area.x * density, -area.y * density}, density, density));
  canvas.oneOff = true;
  painter(canvas);
  return pixels;
}

}  // namespace runtime
