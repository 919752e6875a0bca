#include "runtime/Runtime.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "runtime/Bitmap.h"
#include "runtime/Figure.h"
#include "runtime/Look.h"
#include "runtime/RasterCache.h"
#include "runtime/Survey.h"
#include "runtime/TextField.h"
#include "runtime/Workers.h"

namespace runtime {

namespace {

Runtime* running = nullptr;

/// Pixels that are worth another thread: the same parts take about a tenth more of a processor when drawn on more
/// threads, so a small change shared out costs a laptop more than it saves on the clock.
constexpr double AREA_PER_WORKER = 120'000;
/// Drawing a piece walks what reaches into it and starts anew: two pieces are drawn as one where that paints no more
/// than so many more pixels.
constexpr double PIECE_COST = 64 * 64;
/// How far around the parts of the screen in a band it is drawn, so that their pixels come out as in a whole drawing.
constexpr double EDGE_MARGIN = 32;
/// Rows between two lots of parts in a band, beyond their margins, that cost more to draw than walking the tree again.
constexpr double APART = 32;

double areaOf(const Rect& rect) { return rect.width * rect.height; }

/// The rectangles to draw the region in: neighbours are joined where the pixels in between cost less than a piece.
/// The first two that may be joined, in the order of the list, are joined each time, and the one that they become takes
/// in what it then overlaps.
std::vector<Rect> piecesOf(std::vector<Rect> rects) {
  const auto joinable = [&](size_t i, size_t j) {
    return areaOf(rects[i].united(rects[j])) - areaOf(rects[i]) - areaOf(rects[j]) <= PIECE_COST;
  };
  // Joins the j-th into the i-th and returns where that one then lies.
  const auto join = [&](size_t i, size_t j) {
    rects[i] = rects[i].united(rects[j]);
    rects.erase(rects.begin() + static_cast<long>(j));
    // Pieces must not overlap, as they are drawn at once: the joined one takes in what it reaches.
    for (size_t k = 0; k < rects.size();) {
      if (k != i && rects[k].overlaps(rects[i])) {
        rects[i] = rects[i].united(rects[k]);
        rects.erase(rects.begin() + static_cast<long>(k));
        if (k < i) --i;
        k = 0;
      } else {
        ++k;
      }
    }
    return i;
  };
  // No two of the rectangles before `row` may be joined. After a join only the one joined has changed, so the first
  // that may be joined then is an earlier one with it, or else lies at or after it.
  for (size_t row = 0; row < rects.size();) {
    size_t j = row + 1;
    while (j < rects.size() && !joinable(row, j)) ++j;
    if (j == rects.size()) {
      ++row;
      continue;
    }
    for (size_t grown = join(row, j), earlier = 0;; ++earlier) {
      while (earlier < grown && !joinable(earlier, grown)) ++earlier;
      if (earlier == grown) {
        row = grown;
        break;
      }
      grown = join(earlier, grown);
      earlier = static_cast<size_t>(-1);
    }
  }
  return rects;
}

/// The columns that every drawing is cut into, on any number of threads: Cairo smooths an edge a little otherwise
/// where its target ends, so a part drawn again must end where the whole did.
std::vector<Rect> bandsOf(const Rect& shown, int width) {
  std::vector<Rect> bands;
  for (int number = 0; number < Workers::count(); ++number) {
    const int left = width * number / Workers::count(), right = width * (number + 1) / Workers::count();
    if (const Rect band = Rect{1.0 * left, shown.y, 1.0 * (right - left), shown.height}.intersected(shown);
        !band.empty()) {
      bands.push_back(band);
    }
  }
  return bands;
}

/// What a band has to draw: the parts of the region in it, drawn within the rectangle around them.
struct Piece {
  Rect area, band;
  std::vector<Rect> parts;
};

/// The region's parts in each band, shared out among threads: as many as their area is worth.
std::vector<std::vector<Piece>> sharedOut(const std::vector<Rect>& region, const std::vector<Rect>& bands) {
  std::vector<Piece> pieces;
  double total = 0;
  for (const Rect& band : bands) {
    std::vector<Rect> parts;
    for (const Rect& rect : region) {
      if (const Rect part = rect.intersected(band); !part.empty()) parts.push_back(part);
    }
    // Parts far apart down the band are drawn apart, each lot within its own rectangle.
    std::ranges::sort(parts, {}, [](const Rect& part) { return part.y; });
    for (const Rect& part : parts) {
      if (pieces.empty() || !(pieces.back().band == band) ||
          part.y > pieces.back().area.bottom() + 2 * EDGE_MARGIN + APART) {
        pieces.push_back({part, band, {part}});
      } else {
        pieces.back().parts.push_back(part);
        pieces.back().area = pieces.back().area.united(part);
      }
    }
  }
  for (const Piece& piece : pieces) total += areaOf(piece.area);
  const auto workers =
      static_cast<size_t>(std::clamp(static_cast<int>(std::ceil(total / AREA_PER_WORKER)), 1, Workers::count()));
  std::ranges::sort(pieces, std::greater{}, [](const Piece& piece) { return areaOf(piece.area); });
  std::vector<std::vector<Piece>> shares(workers);
  std::vector<double> load(workers);
  for (Piece& piece : pieces) {
    const auto least = std::ranges::min_element(load) - load.begin();
    load[least] += areaOf(piece.area);
    shares[least].push_back(std::move(piece));
  }
  std::erase_if(shares, [](const auto& share) { return share.empty(); });
  return shares;
}

std::vector<Ref<>> upToRoot(DisplayObject* object) {
  std::vector<Ref<>> chain;
  for (; object; object = object->parent()) chain.emplace_back(*object);
  return chain;
}

}  // namespace

/// Marks a stretch in which game code runs; what that code removed is released at the end of the outermost one.
class Runtime::Dispatch {
 public:
  explicit Dispatch(Runtime& owner) : runtime(owner) { ++runtime.dispatchDepth; }
  ~Dispatch() {
    if (--runtime.dispatchDepth > 0) return;
    while (!runtime.kept.empty()) std::exchange(runtime.kept, {});
  }

 private:
  Runtime& runtime;
};

Runtime::Runtime(const std::string& artFolder)
    : rasters(std::make_unique<RasterCache>()),
      art(std::make_unique<Library>(artFolder)),
      top(std::make_shared<Container>()) {
  if (running) throw std::logic_error("there is a runtime already");
  running = this;
}

Runtime::~Runtime() {
  // Pictures painted ahead may read the art and the runtime.
  painters.reset();
  Figure::forgetPosesAhead();
  {
    const Dispatch last(*this);
    top->removeChildren();
    timers.clear();
    onFrame = {};
  }
  running = nullptr;
}

Runtime& Runtime::current() {
  if (!running) throw std::logic_error("there is no runtime");
  return *running;
}

void Runtime::later(long long delayMs, const Watch& owner, std::function<void()> call) {
  timers.emplace(time + std::max(delayMs, 0LL), Call{owner, std::move(call)});
}

std::optional<long long> Runtime::nextTimer() const {
  const auto next = std::ranges::find_if(timers, [](const auto& timer) { return timer.second.owner.alive(); });
  return next == timers.end() ? std::nullopt : std::optional(next->first);
}

void Runtime::keepUntilIdle(std::shared_ptr<const void> object) { kept.push_back(std::move(object)); }

void Runtime::advanceTo(long long ms) {
  while (!timers.empty() && timers.begin()->first <= ms) {
    const auto due = timers.extract(timers.begin());
    time = std::max(time, due.key());
    const Dispatch dispatch(*this);
    if (due.mapped().owner.alive()) due.mapped().run();
  }
  time = std::max(time, ms);
}

void Runtime::tick() {
  if (rate <= 0) return;
  const Dispatch dispatch(*this);
  std::erase_if(clips, [](const Ref<Clip>& clip) { return !clip; });
  for (const Ref<Clip>& clip : clips) clip->advance();
  // Scripts may make clips, which grows the list.
  for (size_t i = 0, advanced = clips.size(); i < advanced; ++i) {
    if (Clip* clip = clips[i].get(); clip && clip->scriptsDue) clip->runScripts();
  }
  onFrame.emit();
}

Runtime::Hit Runtime::pick(DisplayObject& object, Point inParent) {
  const Matrix matrix = object.matrix();
  const Point local = matrix.inverted().map(inParent);
  if (!object.drawn() || !matrix.invertible() || !object.maskAdmits(local)) return {};
  const Hit self{object.taps, object.isArt ? nullptr : &object};
  const auto* container = dynamic_cast<const Container*>(&object);
  if (!container || dynamic_cast<const Figure*>(container)) return object.taps && object.covers(local) ? self : Hit{};
  if (!object.taps && !container->childTapsEnabled()) return {};
  const auto& children = container->children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    const Hit hit = pick(**child, local);
    if (!hit.found) continue;
    if (hit.target && container->childTapsEnabled()) return hit;
    if (object.taps) return self;
  }
  return {};
}

DisplayObject* Runtime::targetAt(Point point) const {
  return area.contains(point) ? pick(*top, point).target : nullptr;
}

void Runtime::send(PointerKind kind, DisplayObject* target, const std::vector<Ref<>>& receivers) {
  const Dispatch dispatch(*this);
  PointerEvent event{.stage = pointer, .local = pointer, .timeMs = time};
  if (target) {
    event.target = *target;
    event.local = target->globalToLocal(pointer);
  }
  for (const Ref<>& receiver : receivers) {
    if (receiver && receiver->pointerSignals) receiver->onPointer(kind).emit(event);
  }
}

void Runtime::hover(DisplayObject* target) {
  auto left = std::exchange(hovered, upToRoot(target));
  std::erase_if(left, [&](const Ref<>& object) { return !object || (target && target->isUnder(*object)); });
  for (const Ref<>& object : left) send(PointerKind::RollOut, object.get(), {object});
}

void Runtime::bubble(PointerKind kind, Point point) {
  const Dispatch dispatch(*this);
  pointerMove(point);
  const auto chain = hovered;
  const Ref<> target = chain.empty() ? Ref<>() : chain.front();
  if (kind == PointerKind::Down) focused = target;
  send(kind, target.get(), chain);
}

void Runtime::pointerMove(Point point) {
  const Dispatch dispatch(*this);
  pointer = point;
  hover(targetAt(point));
}

void Runtime::pointerDown(Point point) { bubble(PointerKind::Down, point); }

void Runtime::pointerUp(Point point) { bubble(PointerKind::Up, point); }

void Runtime::pointerLeave() { hover(nullptr); }

TextField* Runtime::focus() const {
  auto* field = dynamic_cast<TextField*>(focused.get());
  return field && field->editable() && field->shown() ? field : nullptr;
}

void Runtime::typeText(const std::string& text) {
  if (TextField* field = focus()) field->type(text);
}

void Runtime::backspace() {
  if (TextField* field = focus()) field->eraseLast();
}

void Runtime::drawInColumns(const Pixels& target, const std::function<void(Canvas&)>& paint) {
  if (!workers) workers = std::make_unique<Workers>();
  // Columns, as people stand side by side: that shares the work out best and cuts through the fewest of them.
  workers->run([&](int number) {
    const int left = target.width() * number / Workers::count(),
              right = target.width() * (number + 1) / Workers::count();
    Canvas column(target.columns(left, right - left));
    column.setMatrix(Matrix::placing({-1.0 * left, 0}));
    paint(column);
  });
  // The columns wrote behind Cairo's back, and it would go on treating a new target as empty.
  cairo_surface_mark_dirty(target.surface().get());
}

Rect Runtime::shownOn(const Canvas& canvas) const {
  // A clip on whole pixels keeps every later operation on Cairo's fast paths.
  const Rect target{0, 0, 1.0 * canvas.target().width(), 1.0 * canvas.target().height()};
  return canvas.matrix().map(area).grown(-0.5).roundedOut().intersected(target);
}

namespace {

/// Has each picture that the lots reach choose its form, on this thread and in the order drawn: chosen by the threads
/// that draw the lots as they met them, the frame's share of new pixels went to whichever they met first.
template <typename HiddenBelow>
void chooseForms(const Survey& survey, const std::vector<std::vector<Piece>>& shares,
                 const HiddenBelow& hiddenBelowIn) {
  // As a lot is drawn: what its parts' margin reaches, and what lies above all that is hidden in them.
  std::vector<std::pair<Rect, long>> lots;
  for (const auto& share : shares) {
    for (const Piece& piece : share)
      lots.emplace_back(piece.area.grown(EDGE_MARGIN).intersected(piece.band), hiddenBelowIn(piece));
  }
  for (const Survey::Picture& picture : survey.choices()) {
    Rect within;
    for (const auto& [area, hiddenBelow] : lots) {
      if (static_cast<long>(picture.entry) >= hiddenBelow && area.overlaps(picture.bounds))
        within = within.united(area.intersected(picture.bounds));
    }
    if (!within.empty()) picture.image->choose(picture.screen, within);
  }
}

}  // namespace

void Runtime::drawRegion(Canvas& canvas, const Rect& shown, const std::vector<Rect>& region, const Survey* survey,
                         const std::function<void()>& meanwhile) {
  if (!workers) workers = std::make_unique<Workers>();
  const Matrix matrix = canvas.matrix();
  const Pixels& target = canvas.target();
  const auto shares = sharedOut(piecesOf(region), bandsOf(shown, target.width()));
  // What lies wholly below something opaque, in each of the parts, is not drawn.
  const auto hiddenBelowIn = [&](const Piece& piece) {
    auto hiddenBelow = static_cast<long>(survey->entries().size());
    for (const Rect& part : piece.parts) hiddenBelow = std::min(hiddenBelow, survey->lastHiding(part));
    return hiddenBelow;
  };
  if (survey) chooseForms(*survey, shares, hiddenBelowIn);
  // `within` is what the clip lets through, in the screen's pixels.
  const auto paint = [&](Canvas& on, const Piece& piece, const Rect& within) {
    const long hiddenBelow = survey ? hiddenBelowIn(piece) : -1;
    const Hiding hiding{survey ? survey->serial() : 0, hiddenBelow, within};
    Hiding::current = &hiding;
    on.setMatrix(Matrix::placing({-piece.band.x, -piece.band.y}));
    if (hiding.hiddenBelow < 0) on.fill(shown, {});
    on.transform(matrix);
    top->draw(on);
    Hiding::current = nullptr;
  };
  const std::function<void(int)> work = [&](int number) {
    for (const Piece& piece : shares[number]) {
      Canvas column(target.part(piece.band));
      column.setMatrix(Matrix::placing({-piece.band.x, -piece.band.y}));
      if (piece.parts.size() == 1 && piece.area == piece.band) {
        paint(column, piece, piece.band);
        continue;
      }
      // Over something opaque, pixels copied in place come out the same through any clip: no group is needed. Nor
      // is it where pictures are laid on from pixels; where the drawing painted one of them, those parts are drawn
      // again as a group, which lays on all of them. The other parts of the lot are grouped apart, as a lot of their
      // own: rain that falls over the whole screen changes parts everywhere, and only a few of them lie over something
      // that is drawn otherwise.
      std::vector<Rect> straightParts, groupedParts;
      bool unlessPainted = false;
      for (const Rect& part : piece.parts) {
        const Survey::Over here = survey ? survey->copiedOver(part) : Survey::Over::Drawn;
        (here == Survey::Over::Drawn ? groupedParts : straightParts).push_back(part);
        unlessPainted |= here == Survey::Over::CopiedUnlessPainted;
      }
      const auto around = [](const std::vector<Rect>& parts) {
        Rect all = parts.front();
        for (const Rect& part : parts) all = all.united(part);
        return all;
      };
      if (!straightParts.empty()) {
        const unsigned painted = Image::paintedOnScreen();
        {
          Canvas straight(target.part(piece.band));
          straight.setMatrix(Matrix::placing({-piece.band.x, -piece.band.y}));
          straight.clipToUnion(straightParts);
          paint(straight, piece, around(straightParts));
        }
        if (unlessPainted && Image::paintedOnScreen() != painted)
          groupedParts.insert(groupedParts.end(), straightParts.begin(), straightParts.end());
      }
      if (groupedParts.empty()) continue;
      // Cairo smooths an edge a little otherwise near the end of a clip, or within a clip of several rectangles:
      // the parts are drawn in the rectangle around them with a margin, as a group, and only they are laid on.
      const Rect margined = around(groupedParts).grown(EDGE_MARGIN).intersected(piece.band);
      grouped.fetch_add(1, std::memory_order_relaxed);
      column.clip(margined);
      cairo_push_group(column.cairo());
      paint(column, piece, margined);
      column.setMatrix(Matrix::placing({-piece.band.x, -piece.band.y}));
      cairo_pop_group_to_source(column.cairo());
      column.clipToUnion(groupedParts);
      // Within the parts the group is opaque, over black or over what hides them: laid on, it is a copy.
      cairo_set_operator(column.cairo(), CAIRO_OPERATOR_SOURCE);
      cairo_paint(column.cairo());
    }
  };
  if (meanwhile) {
    workers->start(work, static_cast<int>(shares.size()));
    try {
      meanwhile();
    } catch (...) {
      workers->finish();
      throw;
    }
    workers->finish();
  } else {
    workers->run(work, static_cast<int>(shares.size()));
  }
  // The parts were written behind Cairo's back.
  cairo_surface_mark_dirty(target.surface().get());
}

void Runtime::draw(Canvas& canvas) {
  // A frame of the pictures' pixels lasts until the next drawing, so that pictures beside the screen share it. Poses
  // painted ahead may draw pictures meanwhile.
  if (screen) {
    const std::lock_guard lock(Workers::lazyState());
    rasters->endFrame();
  }
  const Matrix matrix = canvas.matrix();
  const Rect shown = shownOn(canvas);
  rasters->fitScreen(shown.width * shown.height);
  if (!workers) workers = std::make_unique<Workers>();
  // People's poses are painted side by side while the tree is surveyed; the survey digests a person's pixels once
  // they are painted.
  Survey now(shown, screen ? screen->survey.entries().size() : 0);
  const Figure::People people = Figure::peopleIn(*top, matrix);
  Figure::paintPoses(people, shown, *workers, [&] { top->survey(now, matrix, 1); });
  const bool same = screen && screen->target.surface() == canvas.target().surface() && screen->matrix == matrix &&
                    screen->survey.visibleArea() == shown;
  damage = same ? changedBetween(screen->survey, now, shown) : std::vector{shown};
  // The poses that the next frame is likely to show are painted ahead, begun while the changed parts are drawn.
  const auto poseAhead = [&] {
    std::vector<std::function<void()>> poses;
    Figure::paintNextPoses(people, shown, poses);
    // After them, the pixels that pictures painted in this frame are likely to remember in the next.
    {
      const std::lock_guard lock(Workers::lazyState());
      std::ranges::move(rasters->partsExpected(), std::back_inserter(poses));
    }
    if (!painters && poses.empty()) return;
    if (!painters) painters = std::make_unique<Background>();
    painters->takeFirst(std::move(poses));
  };
  if (damage.empty()) {
    poseAhead();
  } else {
    drawRegion(canvas, shown, damage, &now, poseAhead);
  }
  screen.emplace(Screen{canvas.target(), matrix, std::move(now)});
  density = std::hypot(matrix.a, matrix.b);
  paintSomeAhead(matrix, shown);
}

void Runtime::drawWhole(Canvas& canvas) {
  const Rect shown = shownOn(canvas);
  drawRegion(canvas, shown, {shown}, nullptr);
}

void Runtime::drawAgain(Canvas& canvas) {
  // Pictures drawn in a pose take the forms that this drawing takes.
  const auto posesHeld = Figure::holdPosesAhead();
  const Rect shown = shownOn(canvas);
  const auto drawWith = [&](Canvas& on, Forms forms) {
    taking = forms;
    try {
      drawRegion(on, shown, {shown}, nullptr);
    } catch (...) {
      taking = Forms::Chosen;
      throw;
    }
    taking = Forms::Chosen;
  };
  if (damage.empty() || damage == std::vector{shown})
    return drawWith(canvas, damage.empty() ? Forms::Lasting : Forms::AsDrawn);
  // The lasting forms everywhere, and over them, where the last drawing changed the screen, the forms it took.
  drawWith(canvas, Forms::Lasting);
  const Pixels drawn(canvas.target().width(), canvas.target().height());
  Canvas asDrawn(drawn);
  asDrawn.setMatrix(canvas.matrix());
  drawWith(asDrawn, Forms::AsDrawn);
  const Canvas::Saved saved(canvas);
  canvas.setMatrix({});
  // The parts drawn, which take in what lies between changes that are near.
  canvas.clipToUnion(piecesOf(damage));
  cairo_set_operator(canvas.cairo(), CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(canvas.cairo(), drawn.surface().get(), 0, 0);
  cairo_paint(canvas.cairo());
}

void Runtime::paintAhead(DisplayObject& object, bool everyTime) {
  const auto found = std::ranges::find_if(ahead, [&](const Ahead& each) { return each.object.get() == &object; });
  if (found == ahead.end()) {
    ahead.push_back({Ref<>(object), false, everyTime});
  } else {
    found->everyTime |= everyTime;
  }
}

void Runtime::paintBehindCover(DisplayObject& object, bool shownOnly) {
  stopPaintingAhead(object);
  ahead.push_back({Ref<>(object), true, false, shownOnly});
}

void Runtime::stopPaintingAhead(const DisplayObject& object) {
  std::erase_if(ahead, [&](const Ahead& each) { return each.object.get() == &object; });
}

namespace {

/// Shown, and not faded out all the way.
bool isSeen(const DisplayObject& object) {
  if (!object.shown()) return false;
  for (const DisplayObject* above = &object; above; above = above->parent()) {
    if (above->alpha() <= 0) return false;
  }
  return true;
}

}  // namespace

void Runtime::eachPicture(
    const DisplayObject& object, const Matrix& matrix, std::optional<Rect> seen,
    const std::function<void(const ImagePtr&, const Matrix&, const std::optional<Rect>&)>& visit) {
  if (object.look && object.look->mask) {
    const Rect masked = matrix.map(*object.look->mask);
    seen = seen ? seen->intersected(masked) : masked;
    if (seen->empty()) return;
  }
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object); bitmap && bitmap->image()) {
    visit(bitmap->image(), matrix, seen);
  }
  // What a person holds moves with the person.
  const auto* container = dynamic_cast<const Container*>(&object);
  if (!container || dynamic_cast<const Figure*>(&object)) return;
  for (const auto& child : container->children()) {
    if (child->drawn()) eachPicture(*child, matrix * child->matrix(), seen, visit);
  }
}

void Runtime::paintSomeAhead(const Matrix& screen, const Rect& shown) {
  std::erase_if(ahead, [](const Ahead& each) {
    return !each.object || (!each.covered && !each.everyTime && isSeen(*each.object));
  });
  std::vector<std::function<void()>> unpainted;
  std::unordered_multimap<std::uint64_t, Matrix> wanted;
  for (const Ahead& each : ahead) {
    const bool covered = each.covered, away = each.everyTime, onScreenOnly = away || each.shownOnly;
    if (away && isSeen(*each.object)) continue;
    const auto visit = [&](const ImagePtr& image, const Matrix& matrix, const std::optional<Rect>& masked) {
      if (covered && !matrix.map(image->bounds()).overlaps(shown)) return;
      const Matrix linear{matrix.a, matrix.b, matrix.c, matrix.d};
      // What a hidden subtree animates, such as a twinkle that grows and shrinks, would be painted ahead at a new size
      // in each frame, and again at each turn once the image's pixels for other sizes have made way: a picture is
      // painted ahead once it has kept its size and angle from one frame to the next. Behind a cover, which lifts
      // soon, one is painted at once, unless it has taken another size or angle since the last drawing.
      wanted.emplace(image->serial(), linear);
      const auto [first, last] = lastAhead.equal_range(image->serial());
      if ((!covered || first != last) &&
          std::none_of(first, last, [&](const auto& earlier) { return Image::alike(earlier.second, linear); })) {
        return;
      }
      // What comes and goes keeps, while it is away, only the pixels that it shows where it stands, and a picture seen
      // through a mask, such as an ending's in its frame, only those that the mask lets through. It is placed on whole
      // pixels, as it is drawn.
      std::optional<Rect> seen = masked;
      // A backdrop reaching far beyond the screen, larger than a picture's pixels on the design's screen may be, would
      // otherwise have hundreds of tiles painted where it is not seen.
      if (onScreenOnly || Image::largerThanDesignHolds(linear.map(image->bounds()).roundedOut()))
        seen = seen ? seen->intersected(shown) : shown;
      const Point snap{std::floor(matrix.tx + 0.501), std::floor(matrix.ty + 0.501)};
      std::optional<Rect> within;
      if (seen) {
        const Rect whole = seen->roundedOut();
        within = Rect{whole.x - snap.x, whole.y - snap.y, whole.width, whole.height};
      }
      const size_t from = unpainted.size();
      image->prepare(linear, unpainted, within, away);
      for (size_t part = from; part < unpainted.size(); ++part) {
        unpainted[part] = [image, paint = std::move(unpainted[part])] { paint(); };
      }
    };
    eachPicture(*each.object, screen * each.object->stageMatrix(), std::nullopt, visit);
  }
  lastAhead = std::move(wanted);
  // Large rasters that the screen draws otherwise until they are painted.
  {
    const std::lock_guard lock(Workers::lazyState());
    for (auto& part : rasters->partsToPaint()) unpainted.push_back(std::move(part));
  }
  if (!painters && unpainted.empty()) return;
  if (!painters) painters = std::make_unique<Background>();
  // The parts are painted on threads of their own, and a frame waits for them a share of its time at most, as a part
  // of a picture with many shapes can take longer than a frame has.
  const bool some = !unpainted.empty();
  painters->take(std::move(unpainted));
  constexpr std::chrono::milliseconds SHARE{2};
  if (some) painters->awaitIdle(SHARE);
}

bool Runtime::awaitPaintingAhead(std::chrono::steady_clock::duration longest) {
  return !painters || painters->awaitAll(longest);
}

ImagePtr Runtime::snapshot(const DisplayObject& object, const Rect& view, double density, Color ground) {
  const Pixels pixels(std::lround(view.width * density), std::lround(view.height * density));
  drawInColumns(pixels, [&](Canvas& column) {
    column.oneOff = column.usesHeldPixels = true;
    column.fill(column.visibleArea(), ground);
    column.transform(Matrix::placing({-view.x * density, -view.y * density}, density, density));
    object.drawContent(column, 1);
  });
  return std::make_shared<Image>(pixels, view.width, view.height);
}

}  // namespace runtime
