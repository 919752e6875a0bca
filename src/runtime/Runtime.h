#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/Clip.h"
#include "runtime/Image.h"
#include "runtime/Survey.h"
#include "runtime/art/Library.h"

namespace runtime {

class Background;
class RasterCache;
class Workers;

/// The world that clips live in: art library, display tree, time, input. There is one at a time, and it must
/// outlive every display object. It reads no clock: its host tells it the time and when to tick.
class Runtime {
 public:
  explicit Runtime(const std::string& artFolder);
  Runtime(const Runtime&) = delete;
  ~Runtime();
  static Runtime& current();

  Library& library() { return *art; }
  /// The top of the display tree, in design coordinates.
  Container& root() { return *top; }
  /// What is drawn and takes taps, in design coordinates. The host fits it into the window.
  const Rect& visibleArea() const { return area; }
  void setVisibleArea(const Rect& value) { area = value; }
  /// At 0, ticks do nothing; input, drawing and timers go on.
  double frameRate() const { return rate; }
  void setFrameRate(double value) { rate = value; }

  /// Milliseconds on the host's clock; inside a timer or a pointer event, the time of that.
  long long now() const { return time; }
  /// Calls once after the delay, unless the owner has gone. Calls due together run in the order they were asked for.
  void later(long long delayMs, const Watch& owner, std::function<void()> call);
  /// When the next timer is due, for a host that wants to sleep.
  std::optional<long long> nextTimer() const;
  /// The per-frame callbacks; FrameLoop is the handy form.
  Signal<> onFrame;
  /// Keeps an object until the running tick, timer or pointer event is over.
  void keepUntilIdle(std::shared_ptr<const void> object);

  Point pointerPosition() const { return pointer; }
  /// What a press at the point would reach, or null.
  DisplayObject* targetAt(Point point) const;
  /// The editable field that was pressed last, while it is shown.
  TextField* focus() const;

  /// Has the pictures of a subtree that is not shown yet painted ahead, at the size and angle at which they will be
  /// drawn when it is shown where it stands, once they keep that from one drawing to the next. They are painted on
  /// threads below the game's, which each drawing gives a share of its time but does not wait for past that, and kept
  /// until seen. People and texts are left to be drawn when seen.
  /// With `everyTime`, the same again whenever it is hidden after it has been seen, till `stopPaintingAhead`: for
  /// something that comes and goes, which keeps its pixels meanwhile.
  void paintAhead(DisplayObject& object, bool everyTime = false);
  /// The same for a subtree that is shown but lies behind something opaque, such as a curtain that will lift, until
  /// `stopPaintingAhead`: the pictures of it that fall within the screen, each whole, or with `shownOnly` only as far
  /// as the screen shows it. Behind a cover a picture is painted at once, unless it has changed its size or angle since
  /// the last drawing.
  void paintBehindCover(DisplayObject& object, bool shownOnly = false);
  /// The subtree is not to be shown soon after all, or is uncovered: what was painted ahead for it is let go as others
  /// are.
  void stopPaintingAhead(const DisplayObject& object);
  /// Waits until all that the drawings asked to have painted ahead, the poses of the next frame among it, is painted,
  /// or for at most `longest`: for a host that has that long before its next frame. False if some is not yet.
  bool awaitPaintingAhead(std::chrono::steady_clock::duration longest);
  /// Pixels to a design unit on the screen, as last drawn; 1 before that.
  double screenDensity() const { return density; }
  /// Draws a subtree on `ground`, in its own coordinates, as seen through `view`. The image is `view`'s size. At the
  /// screen's density it copies the pixels that the screen's pictures remember.
  ImagePtr snapshot(const DisplayObject& object, const Rect& view, double density = 1, Color ground = {.alpha = 0});

  // For the host.
  /// Moves the time on and runs the timers that are due. Call it before each tick and each pointer event.
  void advanceTo(long long ms);
  void tick();
  void pointerMove(Point point);
  void pointerDown(Point point);
  void pointerUp(Point point);
  /// The pointer has left the window, or the finger the screen.
  void pointerLeave();
  void typeText(const std::string& text);
  void backspace();
  /// The canvas must map design coordinates. The visible area is filled, black where nothing stands. On the pixels
  /// of the last `draw`, through the same transform, only what has changed since is drawn again: nothing else may
  /// have changed them meanwhile.
  void draw(Canvas& canvas);
  /// What the last `draw` changed on its canvas, in the canvas's pixels, in whole pixels and not overlapping. Empty
  /// when nothing changed.
  const std::vector<Rect>& changed() const { return damage; }
  /// How many lots of changed parts the drawings so far drew as a group with a margin, then laid on, rather than
  /// straight through the clip of their parts.
  unsigned groupsDrawn() const { return grouped.load(std::memory_order_relaxed); }
  /// Draws the whole visible area as `draw` does on new pixels, and leaves what the next `draw` compares with as it
  /// was: for pictures of the screen beside it.
  void drawWhole(Canvas& canvas);
  /// Draws the whole visible area, through the transform and at the size of the last `draw`, as its screen should now
  /// be: where that drawing changed the screen, each picture and person in the form it took there, such as stretched
  /// or painted before its pixels were kept; elsewhere, where the screen holds what earlier drawings left, in its
  /// lasting form. Nothing is remembered, let go or counted, so later drawings go on as if it had not been.
  void drawAgain(Canvas& canvas);
  /// The forms in which the drawing under way takes pictures and people.
  enum class Forms {
    Chosen,   ///< Chosen now, and remembered.
    AsDrawn,  ///< As the last `draw` took them, or where it did not, lasting.
    Lasting,  ///< As they are kept once they stand still.
  };
  Forms forms() const { return taking; }

  RasterCache& rasterCache() { return *rasters; }

 private:
  friend class Clip;
  class Dispatch;
  struct Call {
    Watch owner;
    std::function<void()> run;
  };
  struct Hit {
    bool found = false;
    DisplayObject* target = nullptr;
  };

  static Hit pick(DisplayObject& object, Point inParent);
  void hover(DisplayObject* target);
  void bubble(PointerKind kind, Point point);
  void send(PointerKind kind, DisplayObject* target, const std::vector<Ref<>>& receivers);
  /// Has each worker paint a column, in the coordinates of the whole.
  void drawInColumns(const Pixels& target, const std::function<void(Canvas&)>& paint);
  /// Draws the tree within `region`, in pixels, with `shown` filled first; with the survey of this drawing, what is
  /// hidden is left out. The calling thread runs `meanwhile`, if there is one, while the workers draw.
  void drawRegion(Canvas& canvas, const Rect& shown, const std::vector<Rect>& region, const Survey* survey,
                  const std::function<void()>& meanwhile = {});
  /// The visible area of the canvas, in whole pixels.
  Rect shownOn(const Canvas& canvas) const;
  void paintSomeAhead(const Matrix& screen, const Rect& shown);
  /// Calls `visit` with each image of the subtree that will be drawn, the transform from its coordinates to pixels, and
  /// the pixels to which the masks on the way from `object` down to it confine it, if any.
  static void eachPicture(const DisplayObject& object, const Matrix& matrix, std::optional<Rect> seen,
                          const std::function<void(const ImagePtr&, const Matrix&, const std::optional<Rect>&)>& visit);

  std::unique_ptr<RasterCache> rasters;
  std::unique_ptr<Workers> workers;
  std::unique_ptr<Background> painters;
  std::unique_ptr<Library> art;
  std::vector<Ref<Clip>> clips;
  std::shared_ptr<Container> top;
  std::multimap<long long, Call> timers;
  std::vector<std::shared_ptr<const void>> kept;
  std::vector<Ref<>> hovered;
  struct Ahead {
    Ref<> object;
    bool covered = false;  ///< Shown, behind a cover.
    bool everyTime = false;
    bool shownOnly = false;  ///< Only as far as the screen shows it.
  };
  std::vector<Ahead> ahead;
  /// The pictures of hidden subtrees that the last drawing wanted painted ahead, by serial, at their sizes and angles.
  std::unordered_multimap<std::uint64_t, Matrix> lastAhead;
  std::vector<Rect> damage;
  std::atomic<unsigned> grouped = 0;
  /// What the last `draw` drew, and where.
  struct Screen {
    Pixels target;
    Matrix matrix;
    Survey survey;
  };
  std::optional<Screen> screen;
  Ref<> focused;
  Rect area{0, 0, 640, 1120};
  Point pointer;
  double rate = 24;
  double density = 1;
  long long time = 0;
  int dispatchDepth = 0;
  Forms taking = Forms::Chosen;
};

}  // namespace runtime
