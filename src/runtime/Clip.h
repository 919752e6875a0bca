#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <typeinfo>

#include "runtime/Container.h"

namespace runtime {

struct Layer;
struct Timeline;
class TextField;

/// Where a playhead stands.
struct Moment {
  int frame = 1;
  int clock = 0;  ///< Ticks since frame 1, counting on through loops and rests. Cycles follow it.
  int rest = 0;   ///< Ticks spent resting on this frame.

  bool operator==(const Moment&) const = default;
};

/// A container with a playhead over an immutable timeline of the art library. Frames count from 1.
///
/// A class with art of its own derives from Clip and names its symbol. Its children exist before its members do:
///
///     class MenuPop : public Clip {
///       MenuPop() : Clip("MenuPop") {}
///       Clip& closeBtn = clip("_dialogMC._closeBtn");
///     };
class Clip : public Container {
 public:
  /// An empty clip of one frame.
  Clip();
  /// Throws ArtError if the library exports no such symbol. The class may be placed by `class:` (see ClipClass).
  explicit Clip(std::string_view symbol);
  explicit Clip(std::shared_ptr<const Timeline> timeline);
  /// Unnamed art, which has no playhead of its own but follows its parent's.
  struct Following {};
  Clip(std::shared_ptr<const Timeline> timeline, Following);

  int currentFrame() const { return now.frame; }
  int totalFrames() const;
  bool atLastFrame() const { return now.frame == totalFrames(); }
  /// The label of exactly this frame, else empty.
  const std::string& currentLabel() const;
  bool hasLabel(std::string_view label) const;
  /// Throws ArtError for a label that the clip lacks, as the gotos do.
  int frameOf(std::string_view label) const;
  /// A clip of one frame never plays.
  bool isPlaying() const;

  void play();
  void stop() { playing = false; }
  /// A goto moves at once and runs the target frame's scripts, also when the clip is on that frame already.
  /// Numbers are clamped to the timeline.
  void gotoAndPlay(int target) { jump(target, true); }
  void gotoAndStop(int target) { jump(target, false); }
  void gotoAndPlay(std::string_view label) { jump(frameOf(label), true); }
  void gotoAndStop(std::string_view label) { jump(frameOf(label), false); }
  void playAll() override;
  void stopAll() override;
  void setAllPaused(bool value) override;

  /// Runs after the timeline's own script of that frame. A script for frame 1 added on frame 1 runs at once, as
  /// the clip is being created.
  void addFrameScript(int target, const std::function<void()>& script);

  /// A named child by instance name or dotted path; unnamed groups in between are passed through. It lives as long
  /// as this clip, wherever code moves it. Throws ArtError if it is missing or of another class.
  template <typename T>
  T& child(std::string_view path) const {
    auto* found = dynamic_cast<T*>(find(path));
    if (!found) failOnChild(path);
    return *found;
  }
  Clip& clip(std::string_view path) const { return child<Clip>(path); }
  TextField& text(std::string_view path) const;
  /// Null if there is no such child.
  DisplayObject* find(std::string_view path) const;

 protected:
  const Timeline& timeline() const { return *data; }
  const std::vector<std::shared_ptr<DisplayObject>>& placedChildren() const { return placed; }
  const Moment& moment() const { return now; }

 private:
  friend class Runtime;

  void jump(int target, bool thenPlay);
  void showMoment(const Moment& moment, bool everything = false);
  void placeLayer(const Layer& layer, DisplayObject& object);
  void advance();
  void runScripts();
  DisplayObject* findDirect(std::string_view name) const;
  [[noreturn]] void failOnChild(std::string_view path) const;

  std::shared_ptr<const Timeline> data;
  std::vector<std::shared_ptr<DisplayObject>> placed;
  std::multimap<int, std::function<void()>> scripts;
  Moment now;
  bool playing = true, awake = true, paused = false, scriptsDue = false;
};

/// Lets art place an instance of T with `class: Name`. Define one in T's source file:
///
///     static const runtime::ClipClass<FooterMC> registered("FooterMC");
using ClipFactory = std::shared_ptr<Clip> (*)();
std::map<std::string, ClipFactory, std::less<>>& clipClasses();

template <typename T>
struct ClipClass {
  explicit ClipClass(const char* name) {
    clipClasses()[name] = []() -> std::shared_ptr<Clip> { return std::make_shared<T>(); };
  }
};

}  // namespace runtime
