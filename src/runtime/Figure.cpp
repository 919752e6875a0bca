#include "runtime/Figure.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <mutex>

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

RasterCache& cache() { return Runtime::current().rasterCache(); }

/// The pixels that a pose kept through `placed` covers.
Rect keptArea(const rig::Posture& posture, const Matrix& placed) {
  return placed.map(posture.bounds().grown(OVERREACH)).grown(OVERREACH_PIXELS).roundedOut();
}

std::uint32_t heldBit(int anchor, bool behind) { return 1U << (2 * anchor + (behind ? 1 : 0)); }

size_t hashOf(const std::vector<std::uint64_t>& values) {
  size_t hash = values.size();
  for (const std::uint64_t value : values) hash = (hash ^ value) * 0x100000001b3ULL + (hash >> 29);
  return hash;
}

}  // namespace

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
  /// Layers kept by no one, for a look drawn once.
  std::vector<std::shared_ptr<Raster>> ownLayers;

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
  void makeLayers();
  std::vector<std::shared_ptr<Raster>> newLayers();
  void paintTile(size_t layer, Raster::Tile& tile) const;
};

Figure::Figure(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline), Following{}) {}

Figure::~Figure() = default;

const rig::Posture& Figure::posture() const {
  const std::lock_guard lock(Workers::lazyState());
  if (!posed || posedAt != moment()) {
    posedAt = moment();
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

void Figure::drawContent(Canvas& canvas, double) const {
  if (!canvas.visibleArea().overlaps(contentBounds({}))) return;
  const Canvas::Saved saved(canvas);
  Matrix device = canvas.matrix();
  device.tx = std::round(device.tx * PIXEL_STEPS) / PIXEL_STEPS;
  device.ty = std::round(device.ty * PIXEL_STEPS) / PIXEL_STEPS;
  canvas.setMatrix(device);
  const Point whole{std::floor(device.tx), std::floor(device.ty)};
  // A one-off drawing keeps nothing, and is painted as finely as it can be.
  const Matrix placed = Matrix::placing(whole * -1) * device;
  const auto forms = canvas.oneOff ? Runtime::Forms::Chosen : Runtime::current().forms();
  const bool again = forms != Runtime::Forms::Chosen;
  const auto look = canvas.oneOff ? nullptr
                    : again       ? lookAsDrawn(placed, forms == Runtime::Forms::AsDrawn)
                                  : keptLook(placed);
  if (!look) {
    // Its pixels, once kept, may differ a little from this.
    if (!canvas.oneOff && !again) Image::countStandIn();
    if (!canvas.oneOff) {
      // It reaches no further than its kept pixels and what it holds: beyond, a screen drawn only where things
      // change would keep the strokes after it moved on.
      canvas.setMatrix({});
      canvas.clip(contentBounds(device).united(Matrix::placing(whole).map(keptArea(posture(), placed))).roundedOut());
      canvas.setMatrix(device);
    }
    return paint(canvas);
  }
  canvas.setMatrix(Matrix::placing(whole));
  drawLayers(canvas, *look);
}

std::shared_ptr<Figure::Look> Figure::keptLook(const Matrix& placed) const {
  const std::lock_guard lock(Workers::lazyState());
  posture();
  const long frame = cache().frame();
  drawnOn = frame;
  drawnLook = nullptr;
  const std::uint32_t held = heldNow();
  const auto found = std::ranges::find_if(looks, [&](const auto& look) { return look->matches(*this, placed, held); });
  if (found == looks.end()) {
    std::erase_if(looks,
                  [&](const auto& look) { return look->lastSeen < frame - FORGOTTEN_AFTER && look->pixels().empty(); });
    if (looks.size() >= MOST_LOOKS) {
      looks.erase(std::ranges::min_element(looks, {}, [](const auto& look) { return look->lastSeen; }));
    }
    looks.push_back(std::make_shared<Look>(Look{posed, likeness, likenessHash, placed, held, frame, frame}));
    return nullptr;
  }
  const std::shared_ptr<Look> look = *found;
  look->lastSeen = frame;
  auto pixels = look->pixels();
  // A pose seen once costs no more than its paint: it is kept only when it comes again.
  if (pixels.empty() && look->firstSeen < frame && look->triedOn < frame) {
    look->triedOn = frame;
    look->makeLayers();
    pixels = look->pixels();
  }
  for (const auto& layer : pixels) layer->lastUsed = frame;
  if (!pixels.empty()) drawnLook = look;
  return drawnLook;
}

std::shared_ptr<Figure::Look> Figure::lookAsDrawn(const Matrix& placed, bool drawnNow) const {
  const std::lock_guard lock(Workers::lazyState());
  posture();
  // The cache holds what was drawn until the next drawing.
  if (drawnNow && drawnOn == cache().frame() && (!drawnLook || !drawnLook->pixels().empty())) return drawnLook;
  const std::uint32_t held = heldNow();
  const auto found = std::ranges::find_if(
      looks, [&](const auto& look) { return look->matches(*this, placed, held) && !look->pixels().empty(); });
  if (found != looks.end()) return *found;
  auto look = std::make_shared<Look>(Look{posed, likeness, likenessHash, placed, held, 0, 0});
  look->ownLayers = look->newLayers();
  return look;
}

void Figure::Look::makeLayers() {
  const auto made = newLayers();
  layers.clear();
  if (!cache().keepPose(made)) return;
  for (const auto& raster : made) layers.emplace_back(raster);
}

std::vector<std::shared_ptr<Raster>> Figure::Look::newLayers() {
  if (held != 0 && between.empty()) {
    Canvas nowhere{Pixels(1, 1)};
    nowhere.clip({});
    posture->draw(nowhere, [&](int anchor, bool behind) {
      if (held & heldBit(anchor, behind)) between.emplace_back(anchor, behind);
    });
  }
  const Rect covered = keptArea(*posture, placed);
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

void Figure::Look::paintTile(size_t layer, Raster::Tile& tile) const {
  std::call_once(tile.painted, [&] {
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
  });
}

void Figure::drawLayers(Canvas& canvas, Look& look) const {
  const Matrix onPixels = canvas.matrix();
  const auto layers = look.pixels();
  for (size_t layer = 0; layer < layers.size(); ++layer) {
    if (layer > 0) {
      const Canvas::Saved saved(canvas, look.placed);
      drawHeld(canvas, look.between[layer - 1].first, look.between[layer - 1].second);
    }
    canvas.setMatrix(onPixels);
    const Rect needed = canvas.visibleArea();
    for (Raster::Tile& tile : layers[layer]->tiles) {
      if (!tile.area.overlaps(needed)) continue;
      look.paintTile(layer, tile);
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

void Figure::surveyContent(Survey& survey, const Matrix& screen, double) const {
  // What it holds is drawn in among its limbs.
  Digest state;
  bool unsettled = false;
  {
    const Survey::Folding held(survey);
    for (size_t i = 0; i < placedChildren().size(); ++i) {
      placedChildren()[i]->survey(survey, screen * posture().anchor(timeline().layers[i].anchor), 1);
    }
    state << held.state();
    unsettled = held.unsettled() || this->unsettled();
  }
  // A pose that comes again looks as it did.
  posture();
  for (const std::uint64_t value : likeness) state << value;
  state << screen;
  survey.add(serial(), state.value(), contentBounds(screen), unsettled);
}

}  // namespace runtime
