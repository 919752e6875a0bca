/*
 * Builds Timelines from the YAML of symbols. readTimeline() hands the source to TimelineReader,
 * where clip() reads the length and cues and addLayers(), addCopies() and layer() fill in the
 * children, which may be clips again and so lead back to clip(). Properties are taken out as they
 * are read, so the order of reading matters, and placed() reports what is left over. Each new
 * timeline passes through finished() before it is shared, because it is constant from then on. The
 * two functions at the end also wrap an image in a timeline and a timeline in an image.
 */
#include "runtime/art/TimelineReader.h"

#include <algorithm>
#include <set>

#include "runtime/art/ArtError.h"
#include "runtime/art/Parameters.h"
#include "runtime/art/PlacingReader.h"
#include "runtime/art/Sources.h"

namespace runtime {

namespace {

using TimelinePtr = Layer::TimelinePtr;

// One of these gives a node a length, and with it a timeline that runs on its own.
const Properties::Names LENGTHS{"frames", "once", "poses"};
const Properties::Names OWN_TIMELINE{"frames", "once", "poses", "labels", "script", "layers"};
// What layer() splits off for the layer itself when the rest of a named node describes its
// content. "blink" is missing because layer() decides by its form where it belongs.
const Properties::Names PLACING{"at",    "x",     "y",      "scale", "sx",    "sy",    "rot",  "alpha",   "flip",
                                "pivot", "keys",  "during", "enter", "leave", "shake", "bob",  "hop",     "drift",
                                "sway",  "pulse", "squash", "spin",  "mask",  "tint",  "grey", "outline", "show"};
// Above this many square units, resampling a still picture costs more than painting it.
constexpr double LARGE_PICTURE = 400'000;

TimelinePtr finished(Timeline timeline, const Scope& scope) {
  timeline.place = scope.place();
  std::set<std::string> names;
  for (Layer& layer : timeline.layers) {
    // Names must be unique among the direct children; unnamed layers are exempt.
    if (!layer.name.empty() && !names.insert(layer.name).second) scope.fail("two children are named " + layer.name);
    const Timeline* inner = layer.timeline();
    // An unnamed clip follows its parent, so its changes are the parent's too. The content of a
    // named child is not counted here.
    if (inner && layer.name.empty()) layer.changes |= inner->changes;
    timeline.changes |= layer.changes;
  }
  // A figure counts as changing even if none of the layers it holds does.
  timeline.changes |= timeline.performance != nullptr;
  return std::make_shared<const Timeline>(std::move(timeline));
}

TimelinePtr holding(Layer layer, const Scope& scope) {
  Timeline timeline;
  timeline.layers.push_back(std::move(layer));
  return finished(std::move(timeline), scope);
}

Command readCommand(const Scope& scope, const std::string& text, int frame, const Timeline& timeline) {
  const size_t blank = text.find(' ');
  // "show hat" splits into "show" and "hat"; a lone "stop" has an empty object, which stands for
  // the clip itself.
  const std::string verb = text.substr(0, blank), object = blank == std::string::npos ? "" : text.substr(blank + 1);
  using enum Command::Verb;
  for (const auto& [word, known] : {std::pair{"stop", Stop}, {"play", Play}, {"show", Show}, {"hide", Hide}}) {
    if (verb == word) return {known, object};
  }
  if (verb != "goto") scope.fail("unknown command " + text);
  // A label wins over a frame number. Labels must therefore be complete before the first command
  // is read, as readLengthAndCues() sees to.
  const int labelled = timeline.frameOf(object);
  const int target = labelled > 0 ? labelled : readSpan(scope, YAML::Node(object), timeline.frames).from;
  if (target == frame) scope.fail("frame " + std::to_string(frame) + " jumps to itself");
  return {Goto, "", target};
}

void readLengthAndCues(Properties& properties, Timeline& timeline) {
  const Scope& scope = properties.scope;
  using enum Timeline::Run;
  // If several lengths are given, "once" goes before "poses" and "poses" before "frames". Without
  // any, the clip is a loop of one frame.
  timeline.run = properties.has("once") ? Once : properties.has("poses") ? Poses : Loop;
  timeline.frames = properties.number(timeline.run == Once ? "once" : timeline.run == Poses ? "poses" : "frames", 1);
  // Layer::momentInside() clamps to the range from 1 to `frames`, which must not be empty.
  if (timeline.frames < 1) scope.fail("a clip needs a frame");
  for (const auto& label : properties.take("labels").value_or(YAML::Node())) {
    const int frame = readSpan(scope, label.first, timeline.frames).from;
    if (!timeline.labels.emplace(frame, scope.word(label.second)).second)
      scope.fail("two labels on frame " + std::to_string(frame));
  }
  for (const auto& script : properties.take("script").value_or(YAML::Node())) {
    const int frame = readSpan(scope, script.first, timeline.frames).from;
    const auto add = [&](const YAML::Node& command) {
      timeline.script.emplace(frame, readCommand(scope, scope.word(command), frame, timeline));
    };
    // A script entry is one command or a list of them. Looping over a scalar yields nothing, so
    // only one of these two lines adds anything; the multimap keeps the commands of a frame in the
    // order written.
    if (script.second.IsScalar()) add(script.second);
    for (const auto& command : script.second) add(command);
  }
}

Layer::Text readText(Properties& properties) {
  const Scope& scope = properties.scope;
  Layer::Text text{.text = properties.word("text"), .editable = properties.flag("editable")};
  TextStyle& style = text.style;
  using enum TextStyle::Align;
  style.size = properties.number("font", style.size);
  style.weight = properties.number("weight", style.weight);
  style.lineSpacing = properties.number("spacing", style.lineSpacing);
  style.wrap = properties.flag("wrap", true);
  style.align =
      properties.choice("align", {{"left", Start}, {"centre", Centre}, {"center", Centre}, {"right", End}}, Centre);
  style.verticalAlign =
      properties.choice("valign", {{"top", Start}, {"centre", Centre}, {"center", Centre}, {"bottom", End}}, Centre);
  // Without a colour, a box or an edge, the defaults of TextStyle stay in force.
  if (const auto color = properties.take("color")) style.color = scope.color(*color);
  if (const auto box = properties.take("box")) {
    style.boxWidth = scope.point(*box).x;
    style.boxHeight = scope.point(*box).y;
  }
  // The edge is a pair of colour and width, such as [white, 2].
  if (const auto edge = properties.take("edge")) {
    style.edgeColor = scope.color((*edge)[0]);
    style.edgeWidth = scope.number((*edge)[1]);
  }
  return text;
}

Scope::Colors readColors(Properties& properties) {
  // The pairs keep their order, which counts: in Svg.cpp the first one that matches a colour is
  // used.
  Scope::Colors colors;
  for (const auto& pair : properties.take("colors").value_or(YAML::Node())) {
    colors.emplace_back(pair.first.Scalar(), properties.scope.word(pair.second));
  }
  return colors;
}

class TimelineReader {
 public:
  // `ownNames` tells whether the source lies in a stage folder; readUse() needs it to decide which
  // names the source may see.
  explicit TimelineReader(bool ownNames) : inStageFolder(ownNames) {}

  TimelinePtr symbol(Properties properties) {
    const Scope& scope = properties.scope;
    // The arguments have been filled in before the source gets here. The declaration must still be
    // taken out, or clip() would see it as part of a layer.
    properties.take("params");
    const auto size = properties.take("image");
    const bool still = properties.flag("still");
    TimelinePtr timeline = clip(properties);
    // Only a picture of the clip remains, in a new timeline of one frame without labels or script.
    if (still) timeline = timelineShowing(stillImage(timeline, std::nullopt), scope);
    if (!size) return timeline;
    // clip() may return a timeline that other symbols share, so the size is set on a copy.
    Timeline sized = *timeline;
    sized.imageSize = scope.point(*size);
    return std::make_shared<const Timeline>(std::move(sized));
  }

 private:
  /// Takes all the properties.
  TimelinePtr clip(Properties& properties) {
    // Noted first, because readLengthAndCues() takes these properties out.
    const bool hasLength = properties.hasAny(LENGTHS), hasCues = properties.hasAny({"labels", "script"});
    // True for "use" alone or together with "with". Such a clip is the used symbol's own timeline,
    // without a layer around it; a drawing has none and gets one from holding().
    const bool onlyUses = properties.has("use") && properties.size() == 1u + properties.has("with");
    if (onlyUses && properties.peek("use").Scalar() != "none") {
      Layer used;
      readUse(properties, used);
      return used.timeline() ? std::get<TimelinePtr>(used.content) : holding(std::move(used), properties.scope);
    }
    Timeline timeline;
    if (!hasLength && hasCues) properties.scope.fail("labels and script need a length: frames, once or poses");
    readLengthAndCues(properties, timeline);
    // With nothing but "layers" left, these become the children directly. Any other rest describes
    // a single layer or its copies, and no rest at all gives an empty clip.
    if (properties.size() == 1 && properties.has("layers")) {
      addLayers(properties.scope, *properties.take("layers"), timeline);
    } else if (!properties.empty()) {
      addCopies(properties, timeline);
    }
    return finished(std::move(timeline), properties.scope);
  }

  void addLayers(const Scope& scope, const YAML::Node& list, Timeline& timeline) {
    if (!list.IsSequence()) scope.fail("expected a list of layers");
    int number = 0;
    for (const auto& node : list) {
      ++number;
      // A list within the list is flattened into the same timeline, which lets an argument stand
      // for several layers.
      if (node.IsSequence()) {
        addLayers(scope, node, timeline);
        continue;
      }
      const bool named = node.IsMap() && node["name"];
      addCopies({scope.inside(named ? node["name"].Scalar() : "layer " + std::to_string(number)), node}, timeline);
    }
  }

  void addCopies(Properties properties, Timeline& timeline) {
    if (properties.has("use") && properties.peek("use").Scalar() == "none") return;
    // "at: [10, 20]" places one layer, "at: [[10, 20], [30, 20]]" makes two copies.
    if (!properties.has("at") || !properties.peek("at").IsSequence() || !properties.peek("at")[0].IsSequence()) {
      return timeline.layers.push_back(layer(properties, timeline));
    }
    const Scope& scope = properties.scope;
    if (properties.has("name") && !properties.hasAny(LENGTHS))
      scope.fail("copies cannot share a name; put them in a group");
    // The places belong to the one thing inside the clip. layer() passes everything on to clip(),
    // which takes the length out and comes back here to make the copies in the new timeline.
    if (properties.hasAny(LENGTHS) && !properties.has("layers"))
      return timeline.layers.push_back(layer(properties, timeline));
    const YAML::Node places = *properties.take("at");
    const double stagger = properties.number("stagger", 0);
    double offset = properties.number("offset", 0);
    for (const auto& place : places) {
      // layer() takes the properties out, so each copy needs a set of its own.
      Properties copy = properties;
      copy.put("x", YAML::Node(scope.number(place[0])));
      copy.put("y", YAML::Node(scope.number(place[1])));
      // A place is [x, y, scale, rot], of which the last two may be missing; [30, 20, 0.5] is a
      // copy at half size.
      if (place.size() > 2) copy.put("scale", place[2]);
      if (place.size() > 3) copy.put("rot", place[3]);
      timeline.layers.push_back(layer(copy, timeline));
      // The sum is kept as a double and cut to whole frames only here: a stagger of 2.5 gives the
      // offsets 0, 2, 5 and 7.
      timeline.layers.back().offset = offset;
      offset += stagger;
    }
  }

  Layer layer(Properties& properties, const Timeline& parent) {
    const Scope& scope = properties.scope;
    Layer result;
    result.name = properties.word("name");
    result.hidden = properties.flag("hidden");
    result.taps = properties.flag("taps", true);
    // Only what a figure holds has an anchor. figureLayer() sets the performance before it reads
    // these layers, so that this test holds.
    if (parent.performance) {
      result.anchor = rig::Performance::anchorNamed(scope, properties.word("on", "handR"));
      result.behind = properties.flag("behind");
    }

    if (properties.hasAny(LENGTHS) && !properties.has("layers")) {
      // All that is left goes inside, so that keys and movements run on the frames of the new clip
      // and not on the parent's.
      result.content = clip(properties);
      // The placing has gone to the one layer inside the clip.
      Properties none(scope, {});
      return placed(std::move(result), none, parent);
    } else if (properties.has("still")) {
      properties.take("still");
      // This list is shorter than PLACING: shake, tint and the like stay with the content and
      // become part of the picture.
      Properties placing = properties.split(
          {"at", "x", "y", "scale", "sx", "sy", "rot", "alpha", "flip", "pivot", "keys", "during", "enter", "leave"});
      const ImagePtr image = stillImage(clip(properties), std::nullopt);
      if (result.name.empty())
        result.content = image;
      else
        result.content = timelineShowing(image, scope);
      return placed(std::move(result), placing, parent);
    } else if (properties.hasAny(LENGTHS) || (!result.name.empty() && properties.has("layers"))) {
      // The node's own length, cues and layers go into the clip, and what remains places it in the
      // parent, on the parent's frames.
      Properties own = properties.split(OWN_TIMELINE);
      result.content = clip(own);
    } else if (!result.name.empty() && !properties.hasAny({"text", "class"})) {
      Properties placing = properties.split(PLACING);
      // A list is a movement of the layer and goes with the placing; any other form stays with the
      // content.
      if (properties.has("blink") && properties.peek("blink").IsSequence())
        placing.put("blink", *properties.take("blink"));
      result.content = clip(properties);
      return placed(std::move(result), placing, parent);
    } else if (properties.has("figure")) {
      return figureLayer(std::move(result), properties, parent);
    } else {
      readContent(properties, parent, result);
    }
    return placed(std::move(result), properties, parent);
  }

  static Layer placed(Layer layer, Properties& properties, const Timeline& parent) {
    // Keys may carry values that are no placing. Only a figure has a use for them, so here they
    // are an error.
    for (const auto& direction : readPlacing(properties, parent.frames, layer)) {
      Properties(properties.scope.inside("key " + std::to_string(direction.span.from)), direction.values)
          .expectNoMore();
    }
    // Catches misspelt properties and those that do not fit this kind of layer, as nothing has
    // taken them by now.
    properties.expectNoMore();
    return layer;
  }

  Layer figureLayer(Layer result, Properties& properties, const Timeline& parent) {
    const Scope& scope = properties.scope;
    const std::string person = properties.word("figure");
    // Everything that is not for the performance must be taken out first, since takeRest() below
    // hands over whatever remains.
    const auto holds = properties.take("holds");
    result.sharesFrames = true;
    const auto keyed = readPlacing(properties, parent.frames, result);
    // The unkeyed values come first, on frame 0, ahead of the timeline's first frame, 1.
    std::vector<rig::Direction> directions{{Span{0, 0}, properties.takeRest()}};
    for (const auto& direction : keyed) directions.push_back(direction);
    // The figure shares its parent's frames, as `sharesFrames` says, so it must have the same
    // length and run.
    Timeline figure{.frames = parent.frames, .run = parent.run};
    figure.performance = rig::Performance::parse(scope, person, directions);
    if (holds) addLayers(scope, *holds, figure);
    result.content = finished(std::move(figure), scope);
    return result;
  }

  void readContent(Properties& properties, const Timeline& parent, Layer& result) {
    const Scope& scope = properties.scope;
    // The first property found in this order decides what the layer shows. A second one is not
    // taken, and placed() then rejects it.
    if (properties.has("use")) {
      readUse(properties, result);
    } else if (properties.has("svg")) {
      const std::string markup = properties.word("svg");
      result.content = scope.library().inlineDrawing(scope, markup, readColors(properties));
    } else if (properties.has("text")) {
      result.content = readText(properties);
    } else if (properties.has("class")) {
      result.content = Layer::Class{properties.word("class")};
    } else if (const auto area = properties.take("area")) {
      // An area is a filled rectangle with alpha 0: it has a size but shows nothing.
      result.content = Layer::Filled{scope.rect(*area), Color::rgb(0, 0)};
    } else if (const auto rect = properties.take("rect")) {
      // The default is a palette name, so a rect without a colour fails if the palette has no
      // "ink".
      const Color color = scope.color(properties.take("color").value_or(YAML::Node("ink")));
      result.content = Layer::Filled{scope.rect(*rect), color, rect->size() > 4 ? scope.number((*rect)[4]) : 0};
    } else if (const auto layers = properties.take("layers")) {
      // A group without a name or length has no time of its own. Its children are keyed on the
      // parent's frames, so it takes over the parent's length.
      Timeline group{.frames = parent.frames, .run = parent.run};
      addLayers(scope, *layers, group);
      result.content = finished(std::move(group), scope);
      result.sharesFrames = true;
    } else {
      scope.fail("the layer shows nothing");
    }
  }

  void readUse(Properties& properties, Layer& result) const {
    const Scope& scope = properties.scope;
    Sources& sources = scope.library();
    const YAML::Node name = *properties.take("use");
    // A shared symbol may use only shared names, even when a caller's stage folder is in its
    // scope. A name that came in as an argument is the caller's and is looked up in that folder.
    const auto used = sources.find(scope.word(name), inStageFolder || isArgument(name) ? stageFolderOf(scope) : "");
    if (!used.folder) scope.fail("no symbol " + name.Scalar());
    // Each level puts its own place in front of the message, so an error deep inside reads like
    // "a.yaml: wood, layer 2: b.yaml: tree: ...", the way from the outer symbol to the cause.
    try {
      if (used.element) {
        // Colours are taken for SVG elements only; given for a YAML symbol, they are left over and
        // get reported by placed().
        result.content = sources.drawing(used, readColors(properties));
      } else {
        result.content = sources.timeline(used, &scope, properties.take("with").value_or(YAML::Node()));
      }
    } catch (const ArtError& error) {
      scope.fail(error.what());
    }
    if (used.element && properties.has("with")) scope.fail(name.Scalar() + " is a drawing, which has no parameters");
  }

  bool inStageFolder;
};

}  // namespace

std::shared_ptr<const Timeline> readTimeline(const Scope& scope, bool inStageFolder, const YAML::Node& source) {
  return TimelineReader(inStageFolder).symbol({scope, source});
}

std::shared_ptr<const Timeline> timelineShowing(ImagePtr image, const Scope& scope) {
  return holding({.content = std::move(image)}, scope);
}

ImagePtr stillImage(std::shared_ptr<const Timeline> timeline, std::optional<Rect> cut) {
  const auto picture = std::make_shared<Clip>(std::move(timeline), Clip::Following{});
  // Stopped before it is measured and painted, so that the bounds and the picture belong to the
  // same state.
  picture->stopAll();
  // A cut sets the bounds itself; otherwise they are measured once, here, with a margin of 1.
  const Rect bounds = cut ? *cut : picture->localBounds().grown(1);
  // The function holds the clip, which lives as long as the image and draws its content whenever
  // the image asks for it.
  const auto paint = [picture, cut](Canvas& canvas) {
    if (cut) canvas.clip(*cut);
    picture->drawContent(canvas, 1);
  };
  // With a cut the last argument is true whatever the size. Without one, 600 by 600 units, 360
  // 000, are below the limit and 700 by 600, 420 000, are not.
  return std::make_shared<Image>(bounds, paint, cut || bounds.width * bounds.height < LARGE_PICTURE);
}

}  // namespace runtime
