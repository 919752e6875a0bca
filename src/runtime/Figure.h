#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <utility>
#include <vector>

#include "runtime/Canvas.h"
#include "runtime/Clip.h"

namespace runtime {

struct Raster;
class Workers;
namespace rig {
class Posture;
}

/// A person of the rig. Its children are what it holds, each in the coordinates of its anchor. A pose that comes
/// again at the same size and angle, and at the same place within a pixel, is copied from the pixels it was painted
/// into the time before; what it holds is drawn anew between their layers. A pose kept so is surveyed tile by tile of
/// its pixels, so that a blink or a breath redraws only the tiles that it changes.
class Figure : public Clip {
 public:
  explicit Figure(std::shared_ptr<const Timeline> timeline);
  ~Figure() override;

  void drawContent(Canvas& canvas, double opacity) const override;
  bool covers(Point local) const override;

  /// The people in a tree, as a survey of it through `screen` would reach them, with the transforms to pixels it
  /// would survey them through. They stay so while the tree is surveyed and drawn.
  using People = std::vector<std::pair<const Figure*, Matrix>>;
  static People peopleIn(const DisplayObject& top, const Matrix& screen);
  /// Paints the poses of `people` that a survey of their tree will find unpainted, on the threads of `workers`, while
  /// `meanwhile`, the survey, runs on the calling thread: a person that it reaches waits there until its pose is
  /// painted and cut, and the thread paints others' meanwhile. Returns when all are.
  static void paintPoses(const People& people, const Rect& visible, Workers& workers,
                         const std::function<void()>& meanwhile);
  /// Adds to `parts` the painting of the poses that `people` will show in the next frame if their clips go on as they
  /// did from the frame before to this one and they stay where they are, for threads that paint ahead. A pose painted
  /// so is drawn only where the next frame asks for that very pose, at that very place, with the same things held;
  /// otherwise it is let go, and the pose asked for is painted then.
  static void paintNextPoses(const People& people, const Rect& visible, std::vector<std::function<void()>>& parts);
  /// While this is held no pose is painted ahead, as pictures drawn in a pose take the forms of the drawing under way.
  static std::unique_lock<std::shared_mutex> holdPosesAhead();
  /// Lets go of the poses painted ahead, as the runtime ends.
  static void forgetPosesAhead();
  /// How many poses were to be painted ahead for the next frame, how many of them it drew, and how many layers the
  /// threads that paint ahead have painted, since the program began; and how many layers of the poses painted ahead
  /// for the next frame are not painted yet.
  struct AheadCounts {
    long painted = 0, drawn = 0, layers = 0, unpainted = 0;
  };
  static AheadCounts posesAhead();

 protected:
  Rect contentBounds(const Matrix& through) const override;
  void surveyContent(Survey& survey, const Matrix& screen, double opacity) const override;
  bool fadesItself() const override { return false; }

 private:
  struct Look;
  /// Where a drawing through a transform puts the figure: `device`, with its origin in steps of a pixel, is `placed`
  /// moved by the whole pixels `whole`.
  struct Placement {
    Matrix device, placed;
    Point whole;
  };
  static Placement placementOf(const Matrix& screen);

  const rig::Posture& posture() const;
  /// Which anchors have something drawn on them: a bit for each anchor, and one more for each behind the figure.
  std::uint32_t heldNow() const;
  /// The remembered look of the posture on pixels through `placed`, if it is kept as pixels for this drawing, with the
  /// pixels that a screen lying at `screen` within them shows, or all where that is not known.
  std::shared_ptr<Look> keptLook(const Matrix& placed, const std::optional<Rect>& screen = std::nullopt) const;
  /// With `drawnNow`, the look that the screen's last drawing drew; otherwise, or where it did not draw the figure, the
  /// look kept, or that would be kept, for `placed`. Null where it painted.
  std::shared_ptr<Look> lookAsDrawn(const Matrix& placed, bool drawnNow) const;
  void paint(Canvas& canvas) const;
  void drawHeld(Canvas& canvas, int anchor, bool behind) const;
  void drawLayers(Canvas& canvas, Look& look) const;
  /// A layer put together again from its pieces, and the rectangle around the pieces, outside which it is transparent.
  struct WholeLayer {
    Pixels pixels;
    Rect inked;
  };
  std::vector<WholeLayer> wholeLayers(const std::vector<std::shared_ptr<Raster>>& layers) const;
  void surveyHeld(Survey& survey, const Matrix& device, int anchor, bool behind) const;
  void surveyLayers(Survey& survey, const Placement& at, Look& look) const;

  /// The pose painted ahead for the next frame, if there is one: the poses painted ahead are held till that frame has
  /// chosen its own.
  struct Ahead;
  static inline std::vector<std::shared_ptr<Ahead>> aheadNow;
  mutable std::weak_ptr<Ahead> ahead;
  /// The figure's moment and placement in the last frame drawn that reached it, and that frame.
  mutable Moment momentDrawn;
  mutable Matrix placedDrawn;
  mutable long momentDrawnOn = -1;
  /// The pose to paint ahead for the next frame, drawn on `frame` through `through`, if there is one to paint.
  std::shared_ptr<Ahead> poseAhead(const Matrix& through, const Rect& visible, long frame) const;
  /// Layers for the pose `look` on the pixels of `area`: those painted ahead for it there, or new ones.
  std::vector<std::shared_ptr<Raster>> layersFor(Look& look, const Rect& area) const;

  /// The poses being painted while the tree is surveyed, and the figure's place among them, if it is.
  struct Painting;
  static inline Painting* painting = nullptr;
  mutable long dueAs = -1;

  /// Guards the figure's posture and looks: the threads that draw a frame may reach one person at once.
  mutable std::recursive_mutex guard;
  mutable std::shared_ptr<const rig::Posture> posed;
  mutable std::vector<std::uint64_t> likeness;
  mutable size_t likenessHash = 0;
  mutable Moment posedAt;
  mutable std::vector<std::shared_ptr<Look>> looks;
  /// The frame of the screen's last drawing of the figure, and the look it drew, if any.
  mutable long drawnOn = -1;
  mutable std::shared_ptr<Look> drawnLook;
  /// The pieces of pixels that the kept poses hold.
  struct Pieces;
  const std::unique_ptr<Pieces> pieces;
  mutable long piecesLetGoOn = 0;
  /// The layers of the kept pose drawn last, put together from their pieces, and the first of them as kept.
  mutable std::shared_ptr<Raster> assembledFrom;
  struct Joined;
  mutable std::vector<Joined> assembled;
};

}  // namespace runtime
