/*
 * Builds a tree of display objects from a timeline and moves it along with a playhead.
 * Construction makes one object per layer, and the two lists stay parallel, so an index finds both
 * a layer and its object. Showing a moment stores it and places the layers, passing a derived
 * moment down into unnamed groups, which have no playhead of their own. Scripts are a separate
 * step after that: a goto runs them at once, whereas a tick just marks them as due.
 */
#include "runtime/Clip.h"

#include <algorithm>

#include "runtime/Bitmap.h"
#include "runtime/Box.h"
#include "runtime/Figure.h"
#include "runtime/Runtime.h"
#include "runtime/art/Timeline.h"

namespace runtime {

namespace {

std::shared_ptr<const Timeline> emptyTimeline() {
  static const auto empty = std::make_shared<const Timeline>(Timeline{.place = "a clip without art"});
  return empty;
}

std::shared_ptr<const Timeline> exportedTimeline(std::string_view symbol) {
  Library& library = Runtime::current().library();
  if (!library.exports(symbol)) throw ArtError("the art library exports no " + std::string(symbol));
  return library.timeline(symbol);
}

// A registered class comes before art exported under the same name. Where the library tolerates
// unknown classes, that art or an empty clip stands in; otherwise the name is an error.
std::shared_ptr<DisplayObject> instanceOfClass(const std::string& name, const Timeline& parent) {
  if (const auto found = clipClasses().find(name); found != clipClasses().end()) return found->second();
  Library& library = Runtime::current().library();
  if (!library.showsUnknownClasses) throw ArtError(parent.place + ": no clip class " + name);
  return library.exports(name) ? library.createClip(name) : std::make_shared<Clip>();
}

std::shared_ptr<DisplayObject> instantiate(const Layer& layer, const Timeline& parent) {
  if (const auto* image = std::get_if<ImagePtr>(&layer.content)) return std::make_shared<Drawing>(*image);
  if (const auto* box = std::get_if<Layer::Filled>(&layer.content)) {
    return std::make_shared<Box>(box->rect, box->color, box->radius);
  }
  if (const auto* text = std::get_if<Layer::Text>(&layer.content)) {
    auto field = std::make_shared<TextField>(text->style, text->text);
    field->setEditable(text->editable);
    return field;
  }
  if (const auto* coded = std::get_if<Layer::Class>(&layer.content)) return instanceOfClass(coded->name, parent);
  const auto& timeline = std::get<Layer::TimelinePtr>(layer.content);
  if (timeline->performance) return std::make_shared<Figure>(timeline);
  // A name gives a clip its own playhead, which code can then steer; without one it follows its
  // parent.
  return layer.name.empty() ? std::make_shared<Clip>(timeline, Clip::Following{}) : std::make_shared<Clip>(timeline);
}

}  // namespace

// A local static is made on first use, so ClipClass objects in other source files can register
// during static initialisation, in whichever order that happens.
std::map<std::string, ClipFactory, std::less<>>& clipClasses() {
  static std::map<std::string, ClipFactory, std::less<>> classes;
  return classes;
}

Clip::Clip() : data(emptyTimeline()) {}

Clip::Clip(std::string_view symbol) : Clip(exportedTimeline(symbol)) {}

// Builds the children as art first, then turns this into a clip with its own playhead. One with a
// single frame and no changes is not listed with the runtime. The scripts of frame 1 come last
// because they may name children; members of a derived class do not exist yet when they run.
Clip::Clip(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline), Following{}) {
  isArt = false;
  if (data->frames > 1 || data->changes) Runtime::current().clips.emplace_back(*this);
  runScripts();
}

Clip::Clip(std::shared_ptr<const Timeline> timeline, Following) : data(std::move(timeline)) {
  isArt = true;
  for (const Layer& layer : data->layers) {
    // This second reference, besides the container's list, keeps a named child alive and findable
    // after code has moved or removed it.
    const auto& object = placed.emplace_back(instantiate(layer, *data));
    if (!layer.name.empty()) object->setName(layer.name);
    if (layer.name.empty() && !std::holds_alternative<Layer::Class>(layer.content)) object->isArt = true;
    object->look = layer.look;
    if (layer.hidden) object->hide();
    if (!layer.taps) {
      object->setTapsEnabled(false);
      if (auto* container = dynamic_cast<Container*>(object.get())) container->setChildTapsEnabled(false);
    }
    addChild(object);
  }
  // Places the unchanging layers too, which later moments skip.
  showMoment({}, true);
}

int Clip::totalFrames() const { return data->frames; }

const std::string& Clip::currentLabel() const {
  // The result is a reference, so the empty string has to outlive the call.
  static const std::string none;
  const auto found = data->labels.find(now.frame);
  return found == data->labels.end() ? none : found->second;
}

bool Clip::hasLabel(std::string_view label) const { return data->frameOf(label) > 0; }

int Clip::frameOf(std::string_view label) const {
  if (!hasLabel(label)) throw ArtError(data->place + ": no label " + std::string(label));
  return data->frameOf(label);
}

bool Clip::isPlaying() const { return playing && !paused && !isArt && data->frames > 1; }

void Clip::play() {
  playing = awake = true;
  paused = false;
}

void Clip::playAll() {
  play();
  Container::playAll();
}

// Unlike stop(), this also clears awake. A clip that was merely stopped goes on counting clock and
// rest in advance(), which keeps cycles in its art moving; here both stand still until play().
void Clip::stopAll() {
  playing = awake = false;
  Container::stopAll();
}

// Pausing is kept apart from playing, so that lifting it resumes a playing clip and leaves a
// stopped one stopped.
void Clip::setAllPaused(bool value) {
  paused = value;
  Container::setAllPaused(value);
}

void Clip::addFrameScript(int target, const std::function<void()>& script) {
  if (target < 1 || target > data->frames) throw ArtError(data->place + ": no frame " + std::to_string(target));
  scripts.emplace(target, script);
  if (target == 1 && now.frame == 1) script();
}

void Clip::jump(int target, bool thenPlay) {
  // This comes before the scripts, so that a stop on the target frame has the last word.
  thenPlay ? play() : stop();
  // In a clip of 10 frames, a target of 99 becomes frame 10, and its clock is set to 9 as if it
  // had played there from the start.
  target = std::clamp(target, 1, data->frames);
  // Code that sets the same frame on every tick must not hold back the loops in its art.
  if (target != now.frame || thenPlay) showMoment({target, target - 1, 0});
  runScripts();
}

void Clip::advance() {
  if (paused) return;
  if (isPlaying()) {
    // Frame 10 of 10 gives 10 % 10 + 1 = 1. The clock does not wrap with it, so cycles of another
    // length run on smoothly.
    showMoment({now.frame % data->frames + 1, now.clock + 1, 0});
    scriptsDue = true;
  } else if (awake) {
    showMoment({now.frame, now.clock + 1, now.rest + 1});
  }
}

void Clip::showMoment(const Moment& moment, bool everything) {
  now = moment;
  for (size_t i = 0; i < placed.size(); ++i) {
    if (everything || data->layers[i].changes) placeLayer(data->layers[i], *placed[i]);
  }
}

void Clip::placeLayer(const Layer& layer, DisplayObject& object) {
  object.inFrame = layer.presentAt(now.frame);
  // A named layer is still placed while out of frame, which keeps its properties current for code
  // that holds it.
  if (!object.inFrame && layer.name.empty()) return;
  const auto [x, y, scaleX, scaleY, rotation, alpha] = layer.placingAt(now, *data);
  const std::array<double, PropertyCount> values{x, y, scaleX, scaleY, rotation, alpha};
  for (int i = 0; i < PropertyCount; ++i) {
    // Bit i stands for the property at index i in the array above, and code that has set a
    // property keeps it: with setByCode at 33, which is 1 + 32, x and alpha are left alone while
    // the rest follow the timeline.
    if (!(object.setByCode & 1 << i)) object.place[i] = values[i];
  }
  object.tintAmount = layer.tint.at(now.frame);
  if (layer.timeline() && layer.name.empty()) static_cast<Clip&>(object).showMoment(layer.momentInside(now, *data));
}

void Clip::runScripts() {
  scriptsDue = false;
  // A script can move the playhead, so the frame is copied and both loops finish the frame they
  // began with.
  const int frame = now.frame;
  // A script may let go of the last outside reference to this clip. During construction there is
  // no owner yet, and the pointer is simply null.
  const auto keepAlive = weak_from_this().lock();
  // Stopping at an end comes first, so that a play or goto on the same frame can override it.
  if (data->run != Timeline::Run::Loop && data->endsAt(frame)) stop();
  for (auto [at, end] = data->script.equal_range(frame); at != end; ++at) {
    const Command& command = at->second;
    DisplayObject& subject = command.child.empty() ? *this : child<DisplayObject>(command.child);
    const auto asClip = [&]() -> Clip& { return command.child.empty() ? *this : clip(command.child); };
    switch (command.verb) {
      case Command::Verb::Stop:
        asClip().stop();
        break;
      case Command::Verb::Play:
        asClip().play();
        break;
      case Command::Verb::Show:
        subject.show();
        break;
      case Command::Verb::Hide:
        subject.hide();
        break;
      case Command::Verb::Goto:
        gotoAndPlay(command.frame);
        break;
    }
  }
  // Adding to a multimap leaves its iterators valid, so a script may add others while this loop
  // runs.
  for (auto [at, end] = scripts.equal_range(frame); at != end; ++at) at->second();
}

TextField& Clip::text(std::string_view path) const { return child<TextField>(path); }

// Takes one name at a time: for "a.b.c" it finds a, then asks that clip for "b.c". The path ends
// in null if a name before a dot belongs to something other than a clip.
DisplayObject* Clip::find(std::string_view path) const {
  const size_t dot = path.find('.');
  DisplayObject* first = findDirect(path.substr(0, dot));
  if (dot == std::string_view::npos) return first;
  const auto* inner = dynamic_cast<const Clip*>(first);
  return inner ? inner->find(path.substr(dot + 1)) : nullptr;
}

// Searches its own layers before descending into unnamed groups, so a direct child wins over one
// of the same name further in.
DisplayObject* Clip::findDirect(std::string_view name) const {
  for (size_t i = 0; i < placed.size(); ++i) {
    if (data->layers[i].name == name) return placed[i].get();
  }
  for (size_t i = 0; i < placed.size(); ++i) {
    if (!data->layers[i].timeline() || !data->layers[i].name.empty()) continue;
    if (auto* found = static_cast<const Clip&>(*placed[i]).findDirect(name)) return found;
  }
  return nullptr;
}

void Clip::failOnChild(std::string_view path) const {
  throw ArtError(data->place + ": child " + std::string(path) + (find(path) ? " is of the wrong kind" : " is missing"));
}

}  // namespace runtime
