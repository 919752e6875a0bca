#pragma once

#include <array>
#include <map>
#include <optional>
#include <variant>

#include "runtime/Clip.h"
#include "runtime/Look.h"
#include "runtime/TextField.h"
#include "runtime/art/Key.h"

namespace runtime {

namespace rig {
class Performance;
}

/// One number over the frames of a timeline.
class Track {
 public:
  Track() = default;
  explicit Track(double value) : initial(value) {}
  /// Keys are added in the order of their first frames.
  void add(const Span& span, double value) { steps.push_back({span, at(span.from), value}); }
  double at(int frame) const;
  bool keyed() const { return !steps.empty(); }

 private:
  struct Step {
    Span span;
    double from, to;
  };
  double initial = 0;
  std::vector<Step> steps;
};

/// A movement laid over the keyed placing.
struct Wobble {
  enum class Kind { Arc, Shake, Bob, Hop, Drift, Sway, Pulse, Squash, Blink, Spin };
  Kind kind;
  double amount = 0, period = 1;
  std::optional<Span> span;  ///< None: all the time.
};

struct Placing {
  double x, y, scaleX, scaleY, rotation, alpha;
};

/// One child of a timeline: what it shows and where it is on each frame.
struct Layer {
  struct Text {
    TextStyle style;
    std::string text;
    bool editable = false;
  };
  struct Filled {
    Rect rect;
    Color color;
    double radius = 0;
  };
  struct Class {
    std::string name;
  };
  using TimelinePtr = std::shared_ptr<const Timeline>;
  enum class Transition { Cut, Pop, Fade };

  std::string name;
  std::variant<ImagePtr, TimelinePtr, Text, Filled, Class> content;
  Track x, y, scaleX{1}, scaleY{1}, rotation, alpha{1}, tint, shown{1};
  std::optional<Track> frame;
  std::vector<Wobble> wobbles;
  std::vector<Span> during;
  Transition enter = Transition::Cut, leave = Transition::Cut;
  std::shared_ptr<const Look> look;
  int offset = 0;
  bool flipped = false, sharesFrames = false, hidden = false, taps = true;
  int anchor = 0;  ///< For what a figure holds.
  bool behind = false;
  bool changes = false;  ///< False if the layer is the same at every moment.

  bool presentAt(int parentFrame) const;
  Placing placingAt(const Moment& moment, const Timeline& parent) const;
  /// Where the playhead of an unnamed clip stands when its parent's stands at `moment`.
  Moment momentInside(const Moment& moment, const Timeline& parent) const;
  const Timeline* timeline() const;

 private:
  const Span* spanAt(int parentFrame) const;
};

/// A frame script that is data.
struct Command {
  enum class Verb { Stop, Play, Show, Hide, Goto };
  Verb verb;
  std::string child;  ///< Empty for the clip itself.
  int frame = 0;
};

/// A symbol of the art library, shared by all clips that play it.
struct Timeline {
  enum class Run { Loop, Once, Poses };

  std::string place;  ///< File and symbol, for errors.
  int frames = 1;
  Run run = Run::Loop;
  std::map<int, std::string> labels;
  std::multimap<int, Command> script;
  std::vector<Layer> layers;
  std::shared_ptr<const rig::Performance> performance;  ///< Set for a figure, whose layers are what it holds.
  std::optional<Point> imageSize;
  bool changes = false;

  bool endsAt(int frame) const { return frame == frames || run == Run::Poses; }
  /// 0 for a label that is not there.
  int frameOf(std::string_view label) const;
};

}  // namespace runtime
