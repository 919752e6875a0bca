#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Signal.h"
#include "runtime/Geometry.h"

namespace runtime {

using platform::Lifetime;
using platform::Signal;
using platform::Watch;

class Canvas;
class Container;
class DisplayObject;
struct Look;
class Survey;

/// A pointer that becomes null when its display object is destroyed. Unlike std::weak_ptr it can be taken while the
/// object is still being constructed.
template <typename T = DisplayObject>
class Ref {
 public:
  Ref() = default;
  Ref(T& target) : object(&target), watch(target.lifetime()) {}
  T* get() const { return watch.alive() ? object : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return watch.alive(); }

 private:
  T* object = nullptr;
  Watch watch;
};

/// Down and Up bubble from the target to the root. RollOut goes to each object whose subtree the pointer has left.
enum class PointerKind { Down, Up, RollOut };

struct PointerEvent {
  Ref<> target;  ///< The innermost object under the pointer that takes taps.
  Point stage;   ///< In design coordinates.
  Point local;   ///< In the target's coordinates.
  long long timeMs = 0;
};

/// A node of the display tree. Parents own their children through shared pointers.
/// While a part of a screen is drawn on this thread: what lies wholly below the entry `hiddenBelow` of the survey
/// `survey` is hidden there, and is not drawn; nor is what that survey found to touch no pixel of `area`.
struct Hiding {
  std::uint64_t survey = 0;
  long hiddenBelow = -1;
  /// In the screen's pixels; empty for all of them.
  Rect area;
  static inline thread_local const Hiding* current = nullptr;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject() = default;

  const std::string& name() const { return instanceName; }
  void setName(std::string value) { instanceName = std::move(value); }
  /// The names from the root down to this object, joined by dots.
  std::string path() const;
  Container* parent() const { return owner; }
  /// True for the object itself too.
  bool isUnder(const DisplayObject& ancestor) const;
  void removeFromParent();
  /// Ties listeners, timers and replies to this object.
  Watch lifetime() const { return life; }
  /// Unlike an address, never that of another object of the same run.
  std::uint64_t serial() const { return number; }

  // Once code has set one of these, the parent's timeline leaves that one alone.
  double x() const { return place[X]; }
  double y() const { return place[Y]; }
  Point position() const { return {x(), y()}; }
  double scaleX() const { return place[ScaleX]; }
  double scaleY() const { return place[ScaleY]; }
  double rotation() const { return place[Rotation]; }
  double alpha() const { return place[Alpha]; }
  void setX(double value) { set(X, value); }
  void setY(double value) { set(Y, value); }
  void setPosition(double newX, double newY) { set(X, newX), set(Y, newY); }
  void setPosition(Point value) { setPosition(value.x, value.y); }
  void setScaleX(double value) { set(ScaleX, value); }
  void setScaleY(double value) { set(ScaleY, value); }
  void setScale(double value) { set(ScaleX, value), set(ScaleY, value); }
  void setAlpha(double value) { set(Alpha, value); }

  bool visible() const { return isVisible; }
  void setVisible(bool value) { isVisible = value; }
  void show() { isVisible = true; }
  void hide() { isVisible = false; }
  /// Visible, and not left out of the current frame by the parent's timeline.
  bool drawn() const { return isVisible && inFrame; }
  /// In the display tree, and drawn as all its ancestors are.
  bool shown() const;

  /// Bounds count hidden and transparent objects.
  Rect localBounds() const { return boundsThrough({}); }
  Rect boundsInParent() const { return boundsThrough(matrix()); }
  Rect stageBounds() const { return boundsThrough(stageMatrix()); }
  double width() const { return boundsInParent().width; }
  double height() const { return boundsInParent().height; }
  /// These scale an unturned object to the size.
  void setWidth(double value);
  void setHeight(double value);

  Matrix matrix() const;
  Matrix stageMatrix() const;
  Point localToGlobal(Point point) const { return stageMatrix().map(point); }
  Point globalToLocal(Point point) const { return stageMatrix().inverted().map(point); }

  // The three drop tests, in design coordinates. They work on hidden objects too.
  bool hitTestPoint(Point point) const { return stageBounds().contains(point); }
  bool hitTestObject(const DisplayObject& other) const { return stageBounds().overlaps(other.stageBounds()); }
  bool hitTestShape(Point point) const { return covers(globalToLocal(point)); }

  /// The switch for taps on the object itself. Bitmaps, shapes and unnamed art take none: they count as their parent's.
  bool tapsEnabled() const { return taps; }
  void setTapsEnabled(bool value) { taps = value; }
  Signal<const PointerEvent&>& onPointer(PointerKind kind);

  /// Draws the object, if it is drawn, where its own transform puts it.
  void draw(Canvas& canvas) const;
  /// Draws the object in its own coordinates, hidden or not.
  virtual void drawContent(Canvas& canvas, double opacity) const = 0;
  /// Whether something is drawn at a point in the object's own coordinates, at any alpha.
  virtual bool covers(Point local) const = 0;
  /// Adds to the survey what `draw` would draw, through `outer` from the parent's coordinates to pixels.
  void survey(Survey& survey, const Matrix& outer, double opacity) const;

 protected:
  virtual Rect contentBounds(const Matrix& through) const = 0;
  /// Adds to the survey what drawContent draws, through `screen` from the object's coordinates to pixels. By default
  /// the object is one entry, whose look is all that contentState() tells.
  virtual void surveyContent(Survey& survey, const Matrix& screen, double opacity) const;
  /// The default entry, marked as `copied` where what drawContent draws is pixels laid on whole pixel for whole pixel,
  /// which come out the same through any clip, and as a `picture` where it is a picture whose form the drawing chooses.
  void surveyAsOne(Survey& survey, const Matrix& screen, double opacity, bool copied, bool picture = false) const;
  /// A digest of what drawContent draws, apart from transform and opacity: it must change with every change of that.
  virtual std::uint64_t contentState() const { return 0; }
  /// Whole pixels within `visible` that drawContent paints over entirely, through `screen` at `opacity`, as far as
  /// it is known before drawing.
  virtual Rect opaqueArea(const Matrix&, double, const Rect&) const { return {}; }
  /// Whether the last drawing on a screen was partly in a stand-in form (see Image::standIns).
  bool unsettled() const;
  /// Whether drawContent is right for any opacity; if not, the object is faded as a whole.
  virtual bool fadesItself() const { return true; }
  /// Marks an object that is never the target of a tap itself.
  void markAsArt() { isArt = true; }

 private:
  friend class Clip;
  friend class Container;
  friend class Figure;
  friend class Runtime;
  enum Property { X, Y, ScaleX, ScaleY, Rotation, Alpha, PropertyCount };

  void set(Property property, double value) {
    place[property] = value;
    setByCode |= 1 << property;
  }
  Rect boundsThrough(const Matrix& through) const;
  void drawFaded(Canvas& canvas, double opacity) const;
  void drawPlaced(Canvas& canvas, double opacity) const;
  void drawLook(Canvas& target, double opacity) const;
  void surveyOwn(Survey& survey, const Matrix& outer, double opacity) const;
  bool maskAdmits(Point local) const;

  static inline std::atomic<std::uint64_t> made = 0;
  std::uint64_t number = ++made;
  /// The frame of the raster cache in which it was last drawn partly in a stand-in form.
  mutable std::atomic<long> standInFrame = -1;
  /// The survey that saw it last, and the last of the entries that it and what it holds added there (-1 for none).
  mutable std::uint64_t surveyedIn = 0;
  mutable long lastEntry = -1;
  /// The pixels that those entries may touch, if they were added one by one rather than folded into a whole.
  mutable std::optional<Rect> surveyedArea;
  std::string instanceName;
  Container* owner = nullptr;
  Lifetime life;
  std::array<double, PropertyCount> place{0, 0, 1, 1, 0, 1};
  unsigned setByCode = 0;
  bool isVisible = true, inFrame = true, taps = true, isArt = false;
  std::shared_ptr<const Look> look;
  double tintAmount = 0;
  std::shared_ptr<std::array<Signal<const PointerEvent&>, 3>> pointerSignals;
};

}  // namespace runtime
