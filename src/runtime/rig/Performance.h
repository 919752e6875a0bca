#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Canvas.h"
#include "runtime/art/Key.h"
#include "runtime/art/Scope.h"

namespace runtime::rig {

/// A figure at one moment, in its own coordinates.
class Posture {
 public:
  virtual ~Posture() = default;

  /// Draws what is fixed to an anchor: once for what lies behind the whole figure, once for the rest.
  using DrawHeld = std::function<void(int anchor, bool behind)>;
  /// Calls `drawHeld`, with the canvas in the figure's coordinates, at the right depth for each anchor.
  virtual void draw(Canvas& canvas, const DrawHeld& drawHeld) const = 0;
  /// From an anchor's coordinates to the figure's.
  virtual Matrix anchor(int anchor) const = 0;
  /// Encloses all that draw() draws of the figure itself.
  virtual Rect bounds() const = 0;
  /// Equal for postures that draw the same, on the same anchors: the exact numbers of the body, and which drawings
  /// and costume it wears, which live as long as the performance.
  virtual std::vector<std::uint64_t> likeness() const = 0;
};

/// The properties of one key that the timeline does not know itself.
struct Direction {
  Span span;
  YAML::Node values;
};

/// What one figure does over a timeline. Immutable, and shared by all instances of its clip.
class Performance {
 public:
  /// `directions` are sorted by their first frame; the first, at frame 0, has the layer's own properties.
  static std::shared_ptr<const Performance> parse(const Scope& scope, const std::string& person,
                                                  const std::vector<Direction>& directions);
  /// Fails on a name that is no anchor.
  static int anchorNamed(const Scope& scope, const std::string& name);

  virtual ~Performance() = default;
  /// Keys follow `frame`. Cycles and blinks follow `clock`, which is `frame` - 1 until the clip rests or loops, and
  /// then counts on.
  virtual std::unique_ptr<Posture> at(int frame, int clock) const = 0;
};

}  // namespace runtime::rig
