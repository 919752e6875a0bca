#include "runtime/Survey.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

namespace runtime {

namespace {

/// Pictures are put on whole pixels and may be resampled, and edges are smoothed: an object can touch a few pixels
/// beyond its bounds.
constexpr double REACH = 6;
constexpr int TILE = Survey::TILE;
/// Beyond this share of the screen, a whole drawing costs no more than one through a clip.
constexpr double MOSTLY = 0.7;

/// The whole tiles that the rectangles touch, as rectangles of tiles that do not overlap, clipped to `visible`.
std::vector<Rect> tiled(const std::vector<Rect>& rects, const Rect& visible) {
  const int columns = static_cast<int>(std::ceil(visible.right() / TILE)),
            rows = static_cast<int>(std::ceil(visible.bottom() / TILE));
  std::vector<char> marked(static_cast<size_t>(std::max(columns, 0)) * std::max(rows, 0));
  for (const Rect& rect : rects) {
    for (int row = static_cast<int>(rect.y) / TILE; row * TILE < rect.bottom(); ++row) {
      for (int column = static_cast<int>(rect.x) / TILE; column * TILE < rect.right(); ++column) {
        marked[static_cast<size_t>(row) * columns + column] = 1;
      }
    }
  }
  // Runs along each row of tiles; a run like one just above it lengthens that one.
  std::vector<Rect> result;
  std::map<std::pair<int, int>, size_t> above;
  for (int row = 0; row < rows; ++row) {
    std::map<std::pair<int, int>, size_t> here;
    for (int column = 0; column < columns;) {
      if (!marked[static_cast<size_t>(row) * columns + column]) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < columns && marked[static_cast<size_t>(row) * columns + column]) ++column;
      const Rect run =
          Rect{start * 1.0 * TILE, row * 1.0 * TILE, (column - start) * 1.0 * TILE, TILE}.intersected(visible);
      if (const auto found = above.find({start, column}); found != above.end()) {
        Rect& grown = result[found->second];
        grown.height = run.bottom() - grown.y;
        here[{start, column}] = found->second;
      } else {
        here[{start, column}] = result.size();
        result.push_back(run);
      }
    }
    above = std::move(here);
  }
  return result;
}

/// The place of each object's first entry in a survey, found by its serial: a table open at every slot, as a frame
/// looks up each of thousands of entries once and a map's nodes cost more to make than the looking up.
class Places {
 public:
  static constexpr size_t NONE = SIZE_MAX;

  explicit Places(const std::vector<Survey::Entry>& entries)
      : mask(std::bit_ceil(2 * entries.size() + 2) - 1), slots(mask + 1, {0, NONE}) {
    for (size_t i = 0; i < entries.size(); ++i) {
      for (size_t slot = start(entries[i].object);; slot = (slot + 1) & mask) {
        if (slots[slot].second == NONE) {
          slots[slot] = {entries[i].object, i};
          break;
        }
        if (slots[slot].first == entries[i].object) break;
      }
    }
  }
  size_t find(std::uint64_t object) const {
    for (size_t slot = start(object);; slot = (slot + 1) & mask) {
      if (slots[slot].second == NONE || slots[slot].first == object) return slots[slot].second;
    }
  }

 private:
  size_t start(std::uint64_t object) const { return (object * 0x9e3779b97f4a7c15ULL >> 32) & mask; }

  size_t mask;
  std::vector<std::pair<std::uint64_t, size_t>> slots;
};

}  // namespace

void Survey::add(std::uint64_t object, std::uint64_t state, const Rect& bounds, bool unsettled, const Rect& cover) {
  put(object, state, bounds.grown(REACH).roundedOut(), unsettled, cover);
}

void Survey::addCopy(std::uint64_t object, std::uint64_t state, const Rect& bounds, bool unsettled, const Rect& cover) {
  put(object, state, bounds.grown(REACH).roundedOut(), unsettled, cover, true);
}

void Survey::addPicture(std::uint64_t object, std::uint64_t state, const Rect& bounds, bool unsettled,
                        const Rect& cover) {
  put(object, state, bounds.grown(REACH).roundedOut(), unsettled, cover, false, true);
}

void Survey::addInPlace(std::uint64_t object, std::uint64_t state, const Rect& bounds, bool unsettled) {
  put(object, state, bounds.roundedOut(), unsettled, {}, true);
}

void Survey::put(std::uint64_t object, std::uint64_t state, const Rect& touched, bool unsettled, const Rect& cover,
                 bool inPlace, bool picture) {
  if (folding) {
    folding->digest << object << state << clipState;
    folding->anyUnsettled |= unsettled;
    folding->allCopied &= inPlace && clipState == 0;
    return;
  }
  const Rect clipped = touched.intersected(clipping);
  if (clipped.empty()) return;
  reached = reached.united(clipped);
  const Rect hiding = clipState == 0 ? cover.intersected(clipping) : Rect{};
  if (!hiding.empty()) covering.push_back(list.size());
  // A mask's edge is smoothed as a vector's is, but for a rectangle's, whose pixels each let through what it covers.
  list.push_back({object, (Digest() << state << clipState).value(), clipped, unsettled, hiding,
                  inPlace && (clipState == 0 || clipBoxed), picture && (clipState == 0 || clipBoxed)});
}

void Survey::addChoice(const Image* image, const Matrix& screen, const Rect& bounds) {
  const Rect clipped = bounds.grown(REACH).roundedOut().intersected(clipping);
  // A picture drawn within a whole that is reworked stands with the entry of that whole, which comes after its parts.
  if (!clipped.empty()) pictures.push_back({image, screen, clipped, list.size()});
}

bool Survey::hidden(long index, const Rect& area) const {
  // Only what is drawn after the entry can hide it.
  for (auto at = covering.rbegin(); at != covering.rend() && static_cast<long>(*at) > index; ++at) {
    if (list[*at].cover.holds(area)) return true;
  }
  return false;
}

long Survey::lastHiding(const Rect& area) const {
  for (auto at = covering.rbegin(); at != covering.rend(); ++at) {
    if (list[*at].cover.holds(area)) return static_cast<long>(*at);
  }
  return -1;
}

Survey::Over Survey::copiedOver(const Rect& area) const {
  const long from = lastHiding(area);
  if (from < 0) return Over::Drawn;
  Over over = Over::Copied;
  for (auto entry = list.begin() + from + 1; entry != list.end(); ++entry) {
    if (entry->inPlace || !entry->bounds.overlaps(area)) continue;
    if (!entry->picture) return Over::Drawn;
    over = Over::CopiedUnlessPainted;
  }
  return over;
}

Survey::Folding::Folding(Survey& survey) : survey(survey), outer(std::exchange(survey.folding, this)) {}

Survey::Folding::~Folding() { survey.folding = outer; }

Survey::Clipping::Clipping(Survey& survey, const Rect& area, std::uint64_t state, bool boxed)
    : survey(survey), outerArea(survey.clipping), outerState(survey.clipState), outerBoxed(survey.clipBoxed) {
  survey.clipping = survey.clipping.intersected(area.grown(1).roundedOut());
  survey.clipState = (Digest() << outerState << state).value();
  survey.clipBoxed = outerBoxed && boxed;
}

Survey::Clipping::~Clipping() {
  survey.clipping = outerArea;
  survey.clipState = outerState;
  survey.clipBoxed = outerBoxed;
}

std::vector<Rect> changedBetween(const Survey& before, const Survey& after, const Rect& visible) {
  const auto& old = before.entries();
  const Places oldIndex(old);

  std::vector<Rect> changed;
  // What changes below something that hides it, before and after, changes no pixel.
  const auto damage = [&](const Survey& in, size_t index, const Rect& area) {
    if (!in.hidden(static_cast<long>(index), area)) changed.push_back(area);
  };
  std::vector<bool> matched(old.size());
  // What stays the same must keep its order too: of two objects that changed places, at least one falls out of the
  // rising sequence of old places, and is redrawn where it was and where it is.
  size_t lastInOrder = 0;
  bool anyInOrder = false;
  for (const Survey::Entry& entry : after.entries()) {
    const size_t found = oldIndex.find(entry.object);
    const size_t index = &entry - after.entries().data();
    if (found == Places::NONE) {
      damage(after, index, entry.bounds);
      continue;
    }
    const Survey::Entry& was = old[found];
    matched[found] = true;
    const bool same = was.state == entry.state && was.bounds == entry.bounds && !entry.unsettled;
    if (same && (!anyInOrder || found > lastInOrder)) {
      lastInOrder = found;
      anyInOrder = true;
      continue;
    }
    damage(before, found, was.bounds);
    damage(after, index, entry.bounds);
  }
  for (size_t i = 0; i < old.size(); ++i) {
    if (!matched[i]) damage(before, i, old[i].bounds);
  }

  auto region = tiled(changed, visible);
  double area = 0;
  for (const Rect& rect : region) area += rect.width * rect.height;
  if (area > MOSTLY * visible.width * visible.height) return {visible};
  return region;
}

}  // namespace runtime
