/*
 * Fills a Layer's tracks, wobbles, presence and look from its YAML properties. The layer's own
 * values come first and become the start of each track; the keys are then added in order of their
 * frames, since some of their values count from what the track holds by then. Each property is
 * taken out as it is read, so what a key has left over can be handed back as directions for a
 * figure. readSpan() checks every frame range against the length of the timeline.
 */
#include "runtime/art/PlacingReader.h"

#include <algorithm>
#include <charconv>

namespace runtime {

namespace {

class PlacingReader {
 public:
  PlacingReader(const Scope& where, int length, Layer& target) : scope(where), frames(length), layer(target) {}

  // The order matters: the pivot is needed for the starting position, and the layer's own flip
  // must be known before a key's flip is read. The look is stored last because a key can still set
  // the tint colour.
  std::vector<rig::Direction> read(Properties& properties) {
    readLook(properties);
    // Without a position the layer starts at its pivot, and dx and dy then count from there.
    if (!properties.hasAny({"at", "x", "y"})) {
      layer.x = Track(look.pivot.x);
      layer.y = Track(look.pivot.y);
    }
    readValues(properties, std::nullopt);
    readPresence(properties);
    layer.flipped = properties.flag("flip");
    layer.offset = properties.number("offset", 0);
    auto directions = readKeys(properties.take("keys").value_or(YAML::Node()));
    // A layer with a plain look gets none, unless a tint was read: its amount may change even
    // where the colour is the default one.
    if (look != Look{} || tinted) layer.look = std::make_shared<Look>(look);
    layer.changes |= !layer.wobbles.empty() || !layer.during.empty();
    return directions;
  }

 private:
  // Keys may stand in any order in the source. They are sorted by first frame, then by last, so
  // that a key's dx sees the keys that begin before it.
  std::vector<rig::Direction> readKeys(const YAML::Node& keys) {
    if (!keys.IsNull() && !keys.IsMap()) scope.fail("keys must be a map from frames to values");
    std::multimap<std::pair<int, int>, YAML::Node> sorted;
    collectKeys(keys, sorted);
    std::vector<rig::Direction> directions;
    for (const auto& [range, values] : sorted) {
      Properties key(scope.inside("key " + std::to_string(range.first)), values);
      // A key with an arc moves evenly unless it names an ease of its own.
      const Ease usual = key.has("arc") ? Ease::Linear : Ease::Smooth;
      const Span span{range.first, range.second,
                      key.choice("ease",
                                 {{"smooth", Ease::Smooth},
                                  {"linear", Ease::Linear},
                                  {"in", Ease::In},
                                  {"out", Ease::Out},
                                  {"back", Ease::Back},
                                  {"bounce", Ease::Bounce},
                                  {"elastic", Ease::Elastic}},
                                 usual)};
      readValues(key, span);
      // readValues() has taken what a layer understands; the rest becomes a direction over the
      // same frames.
      if (!key.empty()) directions.push_back({span, key.takeRest()});
      layer.changes = true;
    }
    return directions;
  }

  // Keys merged in through "<<" join the layer's own. Unlike in Properties, neither replaces the
  // other: two with the same range are both kept, in the order met.
  void collectKeys(const YAML::Node& keys, std::multimap<std::pair<int, int>, YAML::Node>& sorted) const {
    for (const auto& key : keys) {
      if (key.first.Scalar() == "<<") {
        collectKeys(key.second, sorted);
      } else {
        const Span span = readSpan(scope, key.first, frames);
        sorted.emplace(std::pair(span.from, span.to), key.second);
      }
    }
  }

  /// Without a span the values are the layer's first.
  void readValues(Properties& values, const std::optional<Span>& span) {
    // Relative values are measured at the key's first frame, or at frame 1 for the layer's own.
    const int start = span ? span->from : 1;
    const auto set = [&](Track& track, double value) {
      if (span)
        track.add(*span, value);
      else
        track = Track(value);
    };
    const auto setNamed = [&](const char* name, Track& track) {
      if (values.has(name)) set(track, values.number(name, 0));
    };
    if (const auto at = values.take("at")) {
      set(layer.x, values.scope.point(*at).x);
      set(layer.y, values.scope.point(*at).y);
    }
    // The single axes win over scale: with scale: 2 and sx: 3 the layer is 3 wide and 2 high.
    if (values.has("scale")) {
      const double scale = values.number("scale", 1);
      if (!values.has("sx")) set(layer.scaleX, scale);
      if (!values.has("sy")) set(layer.scaleY, scale);
    }
    setNamed("x", layer.x);
    setNamed("y", layer.y);
    setNamed("sx", layer.scaleX);
    setNamed("sy", layer.scaleY);
    setNamed("rot", layer.rotation);
    setNamed("alpha", layer.alpha);
    // Must follow at and x, which it adds to: x: 10 with dx: 5 starts the layer at 15. In a key
    // from frame 10 on, where x is 100 by then, dx: 5 leads to 105.
    if (values.has("dx")) set(layer.x, layer.x.at(start) + values.number("dx", 0));
    if (values.has("dy")) set(layer.y, layer.y.at(start) + values.number("dy", 0));
    // Visibility switches at once on the first frame, even if the key covers a range.
    if (values.has("show")) layer.shown.add({start, start}, values.flag("show"));
    // Without a span, flip stays among the properties for read() to take.
    if (span && values.has("flip")) {
      // The layer's own flip is a factor on the track, so a key says whether to go against it.
      const double size = std::abs(layer.scaleX.at(start));
      set(layer.scaleX, values.flag("flip") == layer.flipped ? size : -size);
    }
    if (const auto tint = values.take("tint")) set(layer.tint, readTint(*tint));
    if (const auto frame = values.take("frame")) {
      // A key needs an earlier value to start from, so a clip with no frame of its own starts at
      // 1.
      if (!layer.frame) layer.frame.emplace(1);
      const double target = readFrame(*frame);
      if (span)
        layer.frame->add({span->from, span->to, Ease::Linear}, target);
      else
        layer.frame = Track(target);
    }
    readWobbles(values, span);
  }

  // Either an amount alone, or a pair of colour and amount. The amount goes to a track, but the
  // layer has just one colour, the one read last.
  double readTint(const YAML::Node& tint) {
    tinted = true;
    if (tint.IsScalar()) return scope.number(tint);
    look.tint = scope.color(tint[0]);
    return scope.number(tint[1]);
  }

  double readFrame(const YAML::Node& node) const {
    const Timeline* inner = layer.timeline();
    // The content must be set before the placing is read, or timeline() has nothing to check the
    // frame against.
    if (!inner || layer.sharesFrames || !layer.name.empty()) scope.fail("only an unnamed used clip has a frame to set");
    // Labels are tried before numbers. Of a range such as "10-30", only the 10 counts.
    const int labelled = inner->frameOf(scope.word(node));
    return labelled > 0 ? labelled : readSpan(scope, node, inner->frames).from;
  }

  // A wobble in a key is bound to that key's span; one among the layer's own values has no span.
  // An arc needs a key, so elsewhere it stays unread.
  void readWobbles(Properties& values, const std::optional<Span>& span) {
    using enum Wobble::Kind;
    const auto add = [&](Wobble::Kind kind, double amount, double period) {
      if (period == 0) scope.fail("a period cannot be 0");
      layer.wobbles.push_back({kind, amount, period, span});
    };
    if (span && values.has("arc")) add(Arc, values.number("arc", 0), 1);
    if (values.has("shake")) add(Shake, values.number("shake", 0), 1);
    // A spin has only a period; the other single values are amounts with a period of 1.
    if (values.has("spin")) add(Spin, 0, values.number("spin", 0));
    for (const auto& [name, kind] : {std::pair{"bob", Bob},
                                     {"hop", Hop},
                                     {"drift", Drift},
                                     {"sway", Sway},
                                     {"pulse", Pulse},
                                     {"squash", Squash},
                                     {"blink", Blink}}) {
      // A figure has properties of its own by some of these names; those are not pairs.
      if (!values.has(name) || !values.peek(name).IsSequence()) continue;
      // The pair is amount, then period: bob: [5, 20] adds an amount of 5 with a period of 20.
      const auto [amount, period] = scope.point(*values.take(name));
      add(kind, amount, period);
    }
  }

  void readPresence(Properties& properties) {
    if (const auto during = properties.take("during")) {
      // Looping over a scalar yields nothing, so a single range is added once here and a list only
      // by the loop below.
      if (during->IsScalar()) layer.during.push_back(readSpan(scope, *during, frames));
      for (const auto& span : *during) layer.during.push_back(readSpan(scope, span, frames));
    }
    using enum Layer::Transition;
    // A transition needs a stretch of frames to begin and end, so without one the layer gets the
    // whole timeline. This comes before the choices below, which take enter and leave out.
    if (layer.during.empty() && properties.hasAny({"enter", "leave"})) layer.during.push_back({1, frames});
    layer.enter = properties.choice("enter", {{"pop", Pop}, {"fade", Fade}}, Cut);
    layer.leave = properties.choice("leave", {{"pop", Pop}, {"fade", Fade}}, Cut);
  }

  void readLook(Properties& properties) {
    if (const auto pivot = properties.take("pivot")) look.pivot = scope.point(*pivot);
    // A single word names a drawing, whose bounds become the mask's rectangle; otherwise the mask
    // is a list of four numbers, with a corner radius as an optional fifth.
    if (const auto mask = properties.take("mask"); mask && mask->IsScalar()) {
      look.maskImage = scope.findDrawing(mask->Scalar());
      if (!look.maskImage) scope.fail("no drawing " + mask->Scalar());
      look.mask = look.maskImage->bounds();
    } else if (mask) {
      look.mask = scope.rect(*mask);
      if (mask->size() > 4) look.maskRadius = scope.number((*mask)[4]);
    }
    look.grey = properties.flag("grey");
    if (const auto outline = properties.take("outline")) {
      look.outline = scope.color((*outline)[0]);
      look.outlineWidth = scope.number((*outline)[1]);
    }
  }

  // The scope and layer are only referred to, so both must outlive the reader; readPlacing() uses
  // it within one expression.
  const Scope& scope;
  int frames;
  Layer& layer;
  Look look;
  bool tinted = false;
};

}  // namespace

// Properties it does not know stay in `properties` for the caller to use or report.
std::vector<rig::Direction> readPlacing(Properties& properties, int frames, Layer& layer) {
  return PlacingReader(properties.scope, frames, layer).read(properties);
}

Span readSpan(const Scope& scope, const YAML::Node& node, int frames) {
  const std::string text = scope.word(node);
  const char* end = text.data() + text.size();
  // Zero is no valid frame, so text that does not begin with a number leaves it there and fails
  // the check below.
  Span span{0, 0};
  const char* at = std::from_chars(text.data(), end, span.from).ptr;
  span.to = span.from;
  if (at != end && *at == '-') {
    // An open end such as "10-" has no digits to parse, which leaves the last frame in place.
    span.to = frames;
    at = std::from_chars(at + 1, end, span.to).ptr;
  }
  // Refuses leftover characters, as in "10-30x", and ranges that run backwards, as "5-3".
  if (at != end || span.from < 1 || span.to < span.from || span.to > frames) {
    scope.fail(text + " is not within frames 1-" + std::to_string(frames));
  }
  return span;
}

}  // namespace runtime
