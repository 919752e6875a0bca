#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/Geometry.h"

namespace runtime {

class Image;

/// A running digest of values. Equal digests stand for equal values.
class Digest {
 public:
  template <std::integral T>
  Digest& operator<<(T number) {
    auto value = static_cast<std::uint64_t>(number);
    // splitmix64's finaliser, so that nearby values land far apart.
    value += 0x9e3779b97f4a7c15 + state;
    value = (value ^ value >> 30) * 0xbf58476d1ce4e5b9;
    value = (value ^ value >> 27) * 0x94d049bb133111eb;
    state = value ^ value >> 31;
    return *this;
  }
  Digest& operator<<(double value) { return *this << std::bit_cast<std::uint64_t>(value + 0.0); }
  Digest& operator<<(const void* pointer) { return *this << reinterpret_cast<std::uintptr_t>(pointer); }
  Digest& operator<<(const Matrix& m) { return *this << m.a << m.b << m.c << m.d << m.tx << m.ty; }
  Digest& operator<<(const Rect& r) { return *this << r.x << r.y << r.width << r.height; }
  std::uint64_t value() const { return state; }

 private:
  std::uint64_t state = 0;
};

/// What a drawing of the display tree puts on the screen, object by object in the order drawn: enough to tell which
/// pixels a later drawing changes. Display objects add themselves as they would draw (DisplayObject::survey).
class Survey {
 public:
  struct Entry {
    std::uint64_t object = 0;  ///< DisplayObject::serial().
    std::uint64_t state = 0;   ///< A digest of all that the object's pixels depend on.
    Rect bounds;               ///< Whole pixels that it may touch, within the visible area.
    /// Drawn last time in a stand-in form, such as pixels resampled while it moved, that a drawing now would improve.
    bool unsettled = false;
    /// Whole pixels that it paints over entirely, hiding what lies below.
    Rect cover;
    /// Pixels laid on whole pixel for whole pixel, unmasked or through a boxed clip (see Clipping), which come out the
    /// same through any clip.
    bool inPlace = false;
    /// A picture, unmasked or through a boxed clip, that the drawing lays on from pixels, copied or resampled, which
    /// come out the same through any clip, unless it paints it then.
    bool picture = false;
  };

  /// What is drawn over an area, as far as a clip can change it.
  enum class Over {
    Drawn,               ///< Not all over something opaque, or with something that a clip can change.
    Copied,              ///< Over something that hides it all, only what comes out the same through any clip.
    CopiedUnlessPainted  ///< As Copied, but for pictures that the drawing may paint.
  };

  /// The side of a tile of the changed region, in pixels, from the screen's corner.
  static constexpr int TILE = 16;

  /// `visible` in whole pixels; room for `expected` entries, as many as a survey of the screen before found.
  explicit Survey(const Rect& visible, size_t expected = 0) : visible(visible), clipping(visible) {
    list.reserve(expected);
  }

  /// `cover` counts only where the object is drawn straight on the screen, not faded or masked with others.
  void add(std::uint64_t object, std::uint64_t state, const Rect& bounds, bool unsettled, const Rect& cover = {});
  /// As add(), for remembered pixels laid on whole pixel for whole pixel.
  void addCopy(std::uint64_t object, std::uint64_t state, const Rect& bounds, bool unsettled, const Rect& cover);
  /// As add(), for a picture whose form the drawing chooses (see Entry::picture).
  void addPicture(std::uint64_t object, std::uint64_t state, const Rect& bounds, bool unsettled, const Rect& cover);
  /// As add(), for pixels laid on in place, whole pixel for whole pixel, which touch nothing beyond `bounds`.
  void addInPlace(std::uint64_t object, std::uint64_t state, const Rect& bounds, bool unsettled);
  const std::vector<Entry>& entries() const { return list; }

  /// A picture whose form the drawing chooses, as surveyed: the form is chosen on the game's thread, in the order
  /// drawn, for each that the drawing reaches (Image::choose).
  struct Picture {
    const Image* image;
    Matrix screen;
    /// The whole pixels it may touch, and the index of the entry that stands for it, its own or that of the whole it
    /// is drawn within.
    Rect bounds;
    std::size_t entry;
  };
  /// Adds a picture drawn through `screen`, whose own entry, if any, is added next.
  void addChoice(const Image* image, const Matrix& screen, const Rect& bounds);
  const std::vector<Picture>& choices() const { return pictures; }
  const Rect& visibleArea() const { return visible; }
  /// Tells surveys apart.
  std::uint64_t serial() const { return number; }
  /// Whether something drawn after the entry at `index` hides all of `area`; -1 stands for before all of them.
  bool hidden(long index, const Rect& area) const;
  /// The last entry that hides all of `area`, or -1.
  long lastHiding(const Rect& area) const;
  /// Whether something hides all of `area`, and whether all that is drawn over it there is laid on in place.
  Over copiedOver(const Rect& area) const;
  /// Calls `adding` and returns the pixels that the entries it adds may touch.
  template <typename Adding>
  Rect reachOf(Adding&& adding) {
    const Rect outer = std::exchange(reached, {});
    adding();
    return std::exchange(reached, outer.united(reached));
  }
  /// Whether what is added now goes into the digest of a whole (see Folding).
  bool folds() const { return folding != nullptr; }

  /// While it lasts, what is added goes into one digest, for an object that is drawn as a whole from its parts.
  class Folding {
   public:
    explicit Folding(Survey& survey);
    Folding(const Folding&) = delete;
    ~Folding();
    std::uint64_t state() const { return digest.value(); }
    bool unsettled() const { return anyUnsettled; }
    /// Whether all that was added is laid on in place.
    bool copied() const { return allCopied; }

   private:
    friend class Survey;
    Survey& survey;
    Folding* outer;
    Digest digest;
    bool anyUnsettled = false;
    bool allCopied = true;
  };

  /// While it lasts, what is added is clipped to `area`, in pixels, which has the digest `state`. `boxed`: the clip is
  /// `area` itself, a rectangle on the screen's axes with no rounded corners, whose edges may lie on fractions of a
  /// pixel: each pixel lets through the share of it that the rectangle covers, whatever clip of whole pixels it is
  /// drawn within, so that pixels laid on in place through it still come out the same through any such clip.
  class Clipping {
   public:
    Clipping(Survey& survey, const Rect& area, std::uint64_t state, bool boxed = false);
    Clipping(const Clipping&) = delete;
    ~Clipping();

   private:
    Survey& survey;
    Rect outerArea;
    std::uint64_t outerState;
    bool outerBoxed;
  };

 private:
  void put(std::uint64_t object, std::uint64_t state, const Rect& touched, bool unsettled, const Rect& cover,
           bool inPlace = false, bool picture = false);

  static inline std::uint64_t made = 0;
  std::uint64_t number = ++made;
  std::vector<Entry> list;
  std::vector<Picture> pictures;
  /// The entries that hide what lies below them.
  std::vector<std::size_t> covering;
  Rect visible, clipping, reached;
  std::uint64_t clipState = 0;
  /// Whether every clip in force is boxed (see Clipping).
  bool clipBoxed = true;
  Folding* folding = nullptr;
};

/// The pixels that differ between the drawings that two surveys of one screen describe: whole tiles, merged into
/// rectangles that do not overlap. The whole of `visible` where that is about as cheap to draw.
std::vector<Rect> changedBetween(const Survey& before, const Survey& after, const Rect& visible);

}  // namespace runtime
