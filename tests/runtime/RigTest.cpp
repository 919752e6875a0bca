#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "drive/FrameStats.h"
#include "platform/Paths.h"
#include "runtime/Figure.h"
#include "runtime/RasterCache.h"
#include "runtime/Runtime.h"
#include "runtime/Workers.h"
#include "runtime/art/Timeline.h"
#include "runtime/rig/Figure.h"
#include "runtime/rig/Plane.h"

namespace runtime::rig {
namespace {

namespace fs = std::filesystem;

MATCHER_P2(IsNear, x, y, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ")";
  return length(arg - Point{1.0 * x, 1.0 * y}) < 1;
}

/// Acts figures with the shipped cast, from a stage folder of the test's own.
class RigTest : public testing::Test {
 protected:
  RigTest() {
    // A run that was killed leaves its folder behind, and a later one may be given the same process number.
    fs::remove_all(folder);
    fs::create_directories(folder / "stage/T");
    for (const char* part : {"cast", "palette.yaml", "style.css"}) {
      fs::copy(art / part, folder / part, fs::copy_options::recursive);
    }
  }
  ~RigTest() override { fs::remove_all(folder); }

  /// Reads each layer as a clip of 60 frames.
  void stage(const std::vector<std::string>& layers, const std::string& cast = "") {
    runtime.reset();
    std::ofstream file(folder / "stage/T/t.yaml");
    for (size_t i = 0; i < layers.size(); ++i) file << "clip" << i << ": {once: 60, layers: [{" << layers[i] << "}]}\n";
    file << cast << std::endl;
    runtime.emplace(folder);
  }
  std::unique_ptr<Posture> posture(int frame, int clip = 0, int rested = 0) {
    const auto timeline = runtime->library().timeline("T/clip" + std::to_string(clip));
    return timeline->layers[0].timeline()->performance->at(frame, frame - 1 + rested);
  }
  Point where(Anchor anchor, int frame, int clip = 0, int rested = 0) {
    return posture(frame, clip, rested)->anchor(anchor).map(Point{});
  }
  std::vector<std::string> namesOf(const std::string& kind, const std::string& file) const {
    std::vector<std::string> names;
    for (const auto& entry : YAML::LoadFile(art / "cast" / file)) {
      names.push_back(entry.first.Scalar().substr(kind.size() + 1));
    }
    return names;
  }

  const fs::path art = fs::path(platform::Paths::findData()) / "art";
  const fs::path folder = fs::temp_directory_path() / ("tamrick-rig-" + std::to_string(getpid()));
  std::optional<Runtime> runtime;
};

TEST_F(RigTest, HandsReachTheirPointsTravelStraightAndLetGo) {
  stage(
      {"figure: heroine, speed: 0, keys: {2-10: {handR: [400, -500]}, 20-30: {handR: [200, -100]}, "
       "32-36: {handR: free}, 40: {handR: [9, -9]}, 44-50: {pose: stand}}"});
  const Point rest = where(OnHandR, 1);
  EXPECT_THAT(where(OnHandR, 10), IsNear(400, -500));
  EXPECT_THAT(where(OnHandR, 25), IsNear(300, -300));
  EXPECT_THAT(where(OnHandR, 36), IsNear(rest.x, rest.y));
  EXPECT_THAT(where(OnHandR, 40), IsNear(9, -9));
  EXPECT_THAT(where(OnHandR, 50), IsNear(rest.x, rest.y));
}

TEST_F(RigTest, FeetStayPlantedWhenHipAndHeadAreMoved) {
  stage({"figure: hero, keys: {2-10: {hip: [60, -120], head: [260, -200]}}"});
  const Point foot = where(OnFootR, 1);
  EXPECT_THAT(where(OnHip, 10), IsNear(60, -120));
  EXPECT_THAT(where(OnHead, 10), IsNear(260, -200));
  for (const int frame : {6, 10}) EXPECT_THAT(where(OnFootR, frame), IsNear(foot.x, foot.y));
}

TEST_F(RigTest, LongLegsFoldOnALowSeatAndShortOnesDangleFromAHighOne) {
  stage({"figure: hero, pose: sit, view: side, seat: 90", "figure: heroine, pose: sit, view: side, seat: 90"});
  EXPECT_NEAR(where(OnHip, 1, 0).y, where(OnHip, 1, 1).y, 4);
  EXPECT_GT(where(OnFootR, 1, 0).y, -18);
  EXPECT_LT(where(OnFootR, 1, 1).y, -60);
}

TEST_F(RigTest, MotionsKeepToTheirFramesAndRunOnWhileTheClipRests) {
  stage({"figure: hero, keys: {10-30: {motion: walk}}", "figure: hero, motion: walk",
         "figure: hero, motion: walk, keys: {60: {motion: off}}"});
  const Point still = where(OnFootR, 1);
  for (const int frame : {10, 30, 45}) EXPECT_THAT(where(OnFootR, frame), IsNear(still.x, still.y));
  EXPECT_GT(length(where(OnFootR, 18) - still), 50);
  EXPECT_GT(length(where(OnFootR, 60, 1, 4) - where(OnFootR, 60, 1, 12)), 50);
  EXPECT_THAT(where(OnFootR, 60, 2, 5), IsNear(still.x, still.y));
}

TEST_F(RigTest, AStageMakesItsOwnPersonFromAnother) {
  stage({"figure: giant", "figure: hero"}, "person giant: {like: hero, build: {legs: 556}}");
  EXPECT_NEAR(where(OnHead, 1, 0).y, where(OnHead, 1, 1).y - 200, 1);
}

TEST_F(RigTest, MistakesAreErrorsThatNameThem) {
  const std::vector<std::pair<std::string, std::string>> mistakes{
      {"figure: nobody", "nobody"},
      {"figure: echo", "like itself"},
      {"figure: hero, pose: levitate", "levitate"},
      {"figure: hero, keys: {5: {motion: [walk, ooze]}}", "ooze"},
      {"figure: hero, face: smile, mouth: beak", "beak"},
      {"figure: hero, hat: fez", "fez"},
      {"figure: hero, keys: {5: {handX: [1, 2]}}", "handX"},
      {"figure: hero, handR: [ceiling, 1, 2]", "ceiling"},
      {"figure: hero, holds: [{on: tail, use: head-ear}]", "tail"}};
  for (const auto& [layer, word] : mistakes) {
    stage({layer}, "person echo: {like: echo}");
    EXPECT_THAT([&] { posture(1); }, testing::ThrowsMessage<ArtError>(testing::HasSubstr(word)));
  }
}

TEST_F(RigTest, EveryPoseAndMotionIsDrawnWithinItsBounds) {
  std::vector<std::string> layers;
  for (const std::string who : {"hero, view: side", "heroine", "grandma, view: back"}) {
    for (const auto& pose : namesOf("pose", "poses.yaml")) layers.push_back("figure: " + who + ", pose: " + pose);
    for (const auto& name : namesOf("motion", "motions.yaml")) layers.push_back("figure: " + who + ", motion: " + name);
  }
  stage(layers);
  constexpr int MARGIN = 8;
  constexpr double SCALE = 0.25;
  for (size_t clip = 0; clip < layers.size(); ++clip) {
    const auto figure = posture(4, clip);
    const Rect bounds = figure->bounds();
    const Pixels pixels(bounds.width * SCALE + 2 * MARGIN, bounds.height * SCALE + 2 * MARGIN);
    Canvas canvas(pixels);
    canvas.transform(Matrix::placing(Point{MARGIN, MARGIN} - Point{bounds.x, bounds.y} * SCALE, SCALE, SCALE));
    figure->draw(canvas, [](int, bool) {});
    const Rect allowed = Rect{0, 0, 1.0 * pixels.width(), 1.0 * pixels.height()}.grown(3 - MARGIN);
    int inside = 0, outside = 0;
    for (int y = 0; y < pixels.height(); ++y) {
      for (int x = 0; x < pixels.width(); ++x) {
        if (pixels.argb(x, y) != 0) ++(allowed.contains({1.0 * x, 1.0 * y}) ? inside : outside);
      }
    }
    EXPECT_GT(inside, 500) << layers[clip];
    EXPECT_EQ(outside, 0) << layers[clip];
  }
}

TEST_F(RigTest, ABadgeReadsTheSameOnAMirroredFigure) {
  std::ofstream(folder / "stage/T/t.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg">
<g id="badge-mark"><rect x="4" y="-20" width="16" height="40" fill="#ff00ff"/></g>
</svg>)";
  stage({"figure: hero, badge: mark, speed: 0"});
  for (const double facing : {1, -1}) {
    const Pixels pixels(100, 100);
    Canvas canvas(pixels);
    canvas.transform(Matrix::placing({50, 50 - where(OnChest, 1).y}, facing));
    posture(1)->draw(canvas, [](int, bool) {});
    EXPECT_EQ(pixels.argb(62, 50), 0xffff00ff) << facing;
    EXPECT_NE(pixels.argb(38, 50), 0xffff00ff) << facing;
  }
}

/// Draws people on a screen, as the game does, and as they would look if each were painted anew.
class PoseTest : public RigTest {
 protected:
  static constexpr int WIDTH = 640, HEIGHT = 1120;

  PoseTest() {
    std::ofstream(folder / "stage/T/t.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg">
<g id="thing"><rect x="-30" y="-30" width="60" height="60" fill="#00c000"/></g>
</svg>)";
  }
  /// Puts each clip of stage() on the screen, side by side.
  void place(int count) {
    for (int clip = 0; clip < count; ++clip) {
      runtime->root()
          .add<Clip>(runtime->library().timeline("T/clip" + std::to_string(clip)))
          ->setPosition(110 + 140 * clip, 700);
    }
  }
  Pixels screen(const Matrix& view = {}) {
    const Pixels pixels(WIDTH, HEIGHT);
    Canvas canvas(pixels);
    canvas.setMatrix(view);
    runtime->draw(canvas);
    return pixels;
  }
  /// The screen as it would be if each person were painted anew, in the same state and in one piece: smoothed edges
  /// come out a little otherwise where a drawing is cut into columns. The poses are then kept again.
  Pixels paintedAnew(const Matrix& view = {}) {
    // As a drawing for a comparison does: no pose is painted ahead meanwhile, and the frame ends as the runtime's do.
    const auto held = runtime::Figure::holdPosesAhead();
    const std::lock_guard lock(Workers::lazyState());
    const Pixels pixels(WIDTH, HEIGHT);
    runtime->rasterCache().limitPoses(0);
    Canvas canvas(pixels);
    drawInOnePiece(canvas, view);
    runtime->rasterCache().endFrame();
    runtime->rasterCache().limitPoses(RasterCache::POSE_BYTES);
    return pixels;
  }
  /// As the runtime draws the screen, but without cutting it into columns.
  void drawInOnePiece(Canvas& canvas, const Matrix& view) {
    const Canvas::Saved saved(canvas);
    const Rect shown = view.map(runtime->visibleArea()).grown(-0.5).roundedOut();
    canvas.clip(shown);
    canvas.fill(shown, {});
    canvas.setMatrix(view);
    runtime->root().draw(canvas);
  }
  /// From the screen painted anew in one piece or, as a pose seen for the first time is, in the screen's columns.
  int differenceFromPaintedAnew(const Pixels& drawn) {
    runtime->rasterCache().limitPoses(0);
    const Pixels inColumns = screen();
    return std::min(difference(drawn, paintedAnew()), difference(drawn, inColumns));
  }
  /// The largest difference of a colour channel.
  static int difference(const Pixels& one, const Pixels& other) {
    int most = 0;
    for (int y = 0; y < one.height(); ++y) {
      for (int x = 0; x < one.width(); ++x) {
        const unsigned a = one.argb(x, y), b = other.argb(x, y);
        for (int shift = 0; shift < 32; shift += 8) {
          most = std::max(most, std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255)));
        }
      }
    }
    return most;
  }
};

TEST_F(PoseTest, AKeptPoseIsDrawnAsItWouldBePaintedAtAnyScaleAngleAndPlace) {
  stage({"figure: hero, speed: 0, pose: point, face: grin", "figure: heroine, speed: 0, outfit: sailor",
         "figure: glasses, speed: 0, holds: [{on: handR, use: thing}, {on: chest, use: thing, behind: true}]"});
  place(3);
  const std::vector<Matrix> views{{},
                                  Matrix::placing({0.37, 0.81}),
                                  Matrix::placing({-40.25, 30.6}, 1.3, 1.3),
                                  Matrix::placing({200.1, -150.45}, 0.83, 0.83, 17),
                                  Matrix::placing({500, 80}, 1.7, 1.7, -33),
                                  Matrix::placing({}, 0.5, 0.5),
                                  Matrix::placing({600, 0}, 0.5, 0.5, 90)};
  for (const Matrix& view : views) {
    screen(view);
    EXPECT_EQ(runtime->rasterCache().poseBytes(), 0) << "a pose seen once is only painted";
    screen(view);
    const Pixels kept = screen(view);
    EXPECT_GT(runtime->rasterCache().poseBytes(), 0);
    EXPECT_LE(difference(kept, paintedAnew(view)), 1) << view.a << " " << view.b << " " << view.tx;
    // Drawn again through clips that cut through people, as where only part of a screen is drawn anew.
    const Pixels again(WIDTH, HEIGHT);
    Canvas canvas(again);
    canvas.paint(kept, {0, 0, WIDTH, HEIGHT});
    for (const Rect& cut : {Rect{83, 0, 61, HEIGHT}, Rect{0, 517, WIDTH, 129}, Rect{301, 313, 97, 211}}) {
      const Canvas::Saved saved(canvas);
      canvas.clip(cut);
      drawInOnePiece(canvas, view);
    }
    EXPECT_EQ(difference(kept, again), 0);
    runtime->rasterCache().limitPoses(0);
    runtime->rasterCache().limitPoses(RasterCache::POSE_BYTES);
  }
}

TEST_F(PoseTest, AChangedLookIsNeverTakenFromAnEarlierPicture) {
  const std::vector<std::string> changes{"handR: [120, -300]", "face: angry",       "eyes: shut",  "mouth: open",
                                         "extra: sweat",       "hair: bald",        "hat: cap",    "outfit: gym",
                                         "shirt: \"#e02020\"", "skin: \"#cfdcf0\"", "gripR: fist", "view: back",
                                         "only: head"};
  for (const std::string& change : changes) {
    stage({"figure: classmate, speed: 0, keys: {4: {" + change + "}}"});
    place(1);
    for (int frame = 1; frame <= 6; ++frame) {
      const Pixels drawn = screen();
      if (frame == 3) {
        EXPECT_GT(runtime->rasterCache().poseBytes(), 0) << change;
      }
      // Drawings that are seen for the first time are painted, and afterwards copied: they settle from the second.
      if (frame >= 5) {
        EXPECT_LE(differenceFromPaintedAnew(drawn), 1) << change << " on frame " << frame;
      }
      runtime->tick();
    }
  }
}

TEST_F(PoseTest, WhatAPersonHoldsIsDrawnAnewAtItsDepth) {
  // Shown, moved, hidden and put behind; each is drawn between the layers of kept pixels, never taken from them.
  stage({"figure: classmate, speed: 0, holds: [{on: handR, use: thing, during: 4-}]",
         "figure: classmate, speed: 0, holds: [{on: chest, use: thing, behind: true, during: 4-}]",
         "figure: classmate, speed: 0, holds: [{on: face, use: thing, keys: {1-8: {x: 40}}}]",
         "figure: classmate, speed: 0, holds: [{on: hip, use: thing, during: 1-3}]"});
  place(4);
  for (int frame = 1; frame <= 10; ++frame) {
    const Pixels drawn = screen();
    if (frame == 3) {
      EXPECT_GT(runtime->rasterCache().poseBytes(), 0);
    }
    // As above, the screen settles on the frame after a change.
    if (frame != 1 && frame != 4) {
      EXPECT_LE(differenceFromPaintedAnew(drawn), 1) << "frame " << frame;
    }
    runtime->tick();
  }
}

TEST_F(PoseTest, ABlinkOrASmallMoveRedrawsLittleOfAPerson) {
  stage({"figure: classmate, speed: 0"});
  const Point hand = where(OnHandR, 1);
  const std::string raised = "[" + std::to_string(hand.x + 6) + ", " + std::to_string(hand.y - 4) + "]";
  const std::vector<std::string> changes{
      "keys: {3: {eyes: shut}}",
      "keys: {3: {handR: " + raised + "}}",
      // What it holds is drawn between layers of its pixels.
      "holds: [{on: handR, use: thing, keys: {3: {x: 8}}}, {on: chest, use: thing, behind: true}]",
  };
  for (const std::string& change : changes) {
    // Round and round, as a blink's or a breath's poses come: the change on the third frame of four.
    runtime.reset();
    std::ofstream(folder / "stage/T/t.yaml")
        << "clip0: {frames: 4, layers: [{figure: classmate, speed: 0, " << change << "}]}\n";
    runtime.emplace(folder);
    place(1);
    const Rect bounds = runtime->root().childAt(0).stageBounds();
    const Pixels drawn(WIDTH, HEIGHT), whole(WIDTH, HEIGHT);
    Canvas onScreen(drawn), apart(whole);
    for (int frame = 1; frame <= 10; ++frame) {
      runtime->draw(onScreen);
      double changed = 0;
      for (const Rect& rect : runtime->changed()) changed += rect.width * rect.height;
      // Once both poses are kept, going from one to the other redraws a little of the person, and staying nothing.
      if (frame >= 7) {
        EXPECT_EQ(changed > 0, frame % 2 == 1) << change << " on frame " << frame;
        EXPECT_LT(changed, bounds.width * bounds.height / 4) << change << " on frame " << frame;
      }
      runtime->drawWhole(apart);
      EXPECT_EQ(drive::compare(drawn, whole, drive::FrameStats::TOLERANCE).pixels, 0)
          << change << " on frame " << frame;
      runtime->tick();
    }
  }
}

TEST_F(PoseTest, PeopleDrawnTogetherComeOutAsIfDrawnOneAfterAnother) {
  // Poses new in every frame and poses that come again, with what the people hold, in two rows, within a bound that
  // makes them push out one another's poses: all painted in the same frame.
  stage({"figure: hero, motion: laugh", "figure: heroine, motion: nod, holds: [{on: handR, use: thing}]",
         "figure: glasses, motion: shiver, speed: 2", "figure: classmate",
         "figure: president, motion: laugh, holds: [{on: chest, use: thing, behind: true}]",
         "figure: classmate, motion: nod, speed: 0.5", "figure: heroine", "figure: hero, motion: shiver"});
  for (int clip = 0; clip < 8; ++clip) {
    runtime->root()
        .add<Clip>(runtime->library().timeline("T/clip" + std::to_string(clip)))
        ->setPosition(110 + 140 * (clip % 4), clip < 4 ? 700 : 1050);
  }
  runtime->rasterCache().limitPoses(1 << 20);
  const Pixels drawn(WIDTH, HEIGHT), whole(WIDTH, HEIGHT);
  Canvas onScreen(drawn), apart(whole);
  size_t most = 0;
  for (int frame = 1; frame <= 80; ++frame) {
    runtime->draw(onScreen);
    most = std::max(most, runtime->rasterCache().poseBytes());
    runtime->drawWhole(apart);
    EXPECT_EQ(drive::compare(drawn, whole, drive::FrameStats::TOLERANCE).pixels, 0) << "frame " << frame;
    runtime->tick();
  }
  EXPECT_GT(most, 0);
  EXPECT_LE(differenceFromPaintedAnew(screen()), 1);
}

TEST_F(PoseTest, APersonHalfwayBetweenStepsIsPlacedAlikeInEveryColumn) {
  // Moved by half a step, the person lies halfway between two places on the screen, in the columns to the left of
  // it and to the right; drawn in two of them, the pixels that a frame redrawn in part shows would not be those of a
  // whole drawing.
  stage({"figure: hero", "figure: heroine"});
  place(2);
  const Pixels drawn(WIDTH, HEIGHT), whole(WIDTH, HEIGHT);
  Canvas onScreen(drawn), again(whole);
  const Matrix view = Matrix::placing({0.5 / 256, 0.5 / 256});
  onScreen.setMatrix(view);
  again.setMatrix(view);
  for (int frame = 1; frame <= 24; ++frame) {
    runtime->draw(onScreen);
    runtime->drawAgain(again);
    EXPECT_EQ(drive::compare(drawn, whole, 0).pixels, 0) << "frame " << frame;
    runtime->tick();
  }
}

TEST_F(PoseTest, KeptPosesStayWithinTheirBound) {
  // Breathing people: each pose of a breath comes round again.
  stage({"figure: heroine", "figure: classmate", "figure: glasses", "figure: president"});
  place(4);
  constexpr size_t BOUND = 2 << 20;
  runtime->rasterCache().limitPoses(BOUND);
  size_t most = 0;
  for (int frame = 1; frame <= 80; ++frame) {
    screen();
    most = std::max(most, runtime->rasterCache().poseBytes());
    runtime->tick();
  }
  EXPECT_LE(most, BOUND);
  EXPECT_GT(most, BOUND / 2) << "the bound is filled";
  EXPECT_LE(differenceFromPaintedAnew(screen()), 1);
}

TEST_F(PoseTest, EachPoseOfABreathIsKeptAndCopiedOnceItComesRound) {
  // More people than the bound would hold if each pose kept all its pixels: a breath changes only some of a person.
  stage({"figure: heroine", "figure: classmate", "figure: glasses", "figure: president"});
  place(4);
  constexpr size_t BOUND = 6 << 20;
  runtime->rasterCache().limitPoses(BOUND);
  const Pixels drawn(WIDTH, HEIGHT), whole(WIDTH, HEIGHT);
  Canvas onScreen(drawn), apart(whole);
  int painted = 0, framesPainted = 0;
  for (int frame = 1; frame <= 400; ++frame) {
    runtime->draw(onScreen);
    // Past the first breaths, only a blink at a new point of a breath is painted, one frame in thirty at most.
    if (frame > 250) {
      painted += runtime->rasterCache().posePaints();
      framesPainted += runtime->rasterCache().posePaints() > 0 ? 1 : 0;
    }
    if (frame % 25 == 0) {
      runtime->drawWhole(apart);
      EXPECT_EQ(drive::compare(drawn, whole, drive::FrameStats::TOLERANCE).pixels, 0) << "frame " << frame;
    }
    runtime->tick();
  }
  EXPECT_LE(runtime->rasterCache().poseBytes(), BOUND);
  EXPECT_LE(painted, 4 * 2 * 3) << "in " << framesPainted << " frames of 150";
  EXPECT_LE(differenceFromPaintedAnew(screen()), 1);
}

TEST_F(PoseTest, ThePosesOfAPersonWhoHasGoneAreLetGoAtOnce) {
  stage({"figure: classmate", "figure: heroine"});
  place(2);
  for (int frame = 1; frame <= 100; ++frame) {
    screen();
    runtime->tick();
  }
  const size_t both = runtime->rasterCache().poseBytes();
  // What is removed goes once the game's code has run.
  runtime->root().childAt(0).removeFromParent();
  runtime->tick();
  screen();
  EXPECT_GT(runtime->rasterCache().poseBytes(), 0) << "the other's stay";
  EXPECT_LT(runtime->rasterCache().poseBytes(), both);
  runtime->root().removeChildren();
  runtime->tick();
  screen();
  EXPECT_EQ(runtime->rasterCache().poseBytes(), 0);
}

TEST_F(PoseTest, EachPoseKeptInPiecesIsPutTogetherAsItself) {
  // A blink and a breath go from pose to pose of one person, sharing most of the pieces; each drawing of the whole
  // screen puts the pose together again from the pieces of the one before, and must show no piece of that one. The
  // same frames are then played again with no pose kept, each painted anew.
  for (const std::string clip : {"{frames: 4, layers: [{figure: classmate, speed: 0, keys: {3: {eyes: shut}}}]}",
                                 "{once: 60, layers: [{figure: heroine}]}"}) {
    constexpr int FRAMES = 100;
    std::vector<Pixels> kept;
    for (const bool keeping : {true, false}) {
      runtime.reset();
      std::ofstream(folder / "stage/T/t.yaml") << "clip0: " << clip << "\n";
      runtime.emplace(folder);
      place(1);
      for (int frame = 1; frame <= FRAMES; ++frame) {
        if (keeping) {
          kept.push_back(screen());
        } else if (frame > 4 && frame % 3 == 0) {
          EXPECT_LE(differenceFromPaintedAnew(kept[frame - 1]), 1) << clip << " on frame " << frame;
        }
        runtime->tick();
      }
      if (keeping) {
        EXPECT_GT(runtime->rasterCache().poseBytes(), 0) << clip;
      }
    }
  }
}

TEST_F(PoseTest, AKeptPoseMovedByWholePixelsIsDrawnAsItWouldBePainted) {
  // Kept in the tiles of the screen that it touched; moved within a tile, it is cut again, and moved back, again.
  stage({"figure: hero, speed: 0, pose: point", "figure: glasses, speed: 0, holds: [{on: handR, use: thing}]"});
  place(2);
  for (const Point shift : {Point{}, Point{5, 3}, Point{16, 32}, Point{-7, 1}, Point{}}) {
    const Matrix view = Matrix::placing(shift);
    for (int time = 0; time < 3; ++time) screen(view);
    const Pixels kept = screen(view);
    EXPECT_EQ(runtime->rasterCache().posePaints(), 0) << shift.x << " " << shift.y;
    EXPECT_LE(difference(kept, paintedAnew(view)), 1) << shift.x << " " << shift.y;
  }
}

TEST_F(PoseTest, APosePaintedAheadIsDrawnOnlyWhereTheNextFrameAsksForIt) {
  // A person whose hip travels shows a new pose in every frame, and its next one is painted ahead as if the clip went
  // on and the person stayed where it was. Moved within a pixel, scaled or sent to another frame by the game between
  // two frames, the person must be drawn as asked, not as foreseen.
  stage({"figure: hero, speed: 0, keys: {2-60: {hip: [60, -120]}}"});
  auto& clip = *runtime->root().add<Clip>(runtime->library().timeline("T/clip0"));
  clip.setPosition(300, 700);
  const struct {
    const char* change;
    std::function<void()> make;
  } cases[]{
      {"none", [] {}},
      {"moved within a pixel", [&] { clip.setPosition(clip.x() + 0.4, clip.y()); }},
      {"sent to another frame", [&] { clip.gotoAndPlay(50); }},
      {"scaled", [&] { clip.setScale(1.01); }},
      {"none after the others", [] {}},
  };
  for (const auto& [change, make] : cases) {
    for (int frame = 0; frame < 3; ++frame) {
      screen();
      runtime->tick();
    }
    // The threads that paint ahead are given the time that a frame leaves them, and more on a busy machine. A pose
    // painted ahead for an earlier frame may end meanwhile: only the one for the next frame is waited for.
    for (int wait = 0; wait < 2500 && runtime::Figure::posesAhead().unpainted > 0; ++wait) usleep(2000);
    make();
    const long before = runtime::Figure::posesAhead().drawn;
    const Pixels drawn = screen();
    EXPECT_EQ(runtime::Figure::posesAhead().drawn - before, std::string(change).starts_with("none") ? 1 : 0) << change;
    EXPECT_LE(differenceFromPaintedAnew(drawn), 1) << change;
  }
}

TEST_F(PoseTest, APersonReachingBeyondTheScreenIsDrawnAsIfPaintedWhole) {
  // A person is painted only as far as a margin beyond the edge of the screen. Each view cuts the people at one edge
  // or two, turned or not, and is then moved by whole pixels, which keeps the pose but shows more of it. The screen
  // must show what a screen large enough for the whole of them shows there, where nothing is cut.
  stage({"figure: hero, speed: 0, pose: point", "figure: glasses, speed: 0, holds: [{on: handR, use: thing}]"});
  place(2);
  constexpr int OFFSET = 1200;
  const auto wholly = [&](const Matrix& view) {
    const Pixels large(WIDTH + 2 * OFFSET, HEIGHT + 2 * OFFSET), shown(WIDTH, HEIGHT);
    Canvas canvas(large);
    canvas.setMatrix(Matrix::placing({OFFSET, OFFSET}) * view);
    runtime->drawWhole(canvas);
    Canvas(shown).paint(large.part({OFFSET, OFFSET, WIDTH, HEIGHT}), {0, 0, WIDTH, HEIGHT});
    return shown;
  };
  // Where the middle of the two lands on the screen, at what size and angle, and the move after.
  struct Case {
    Point middle;
    double scale, degrees;
    Point shift;
  };
  for (const Case& each : std::vector<Case>{{{320.3, 150.6}, 2.4, 0, {0, 300}},
                                            {{300.45, 1010.2}, 1.9, 0, {-35, -410}},
                                            {{30.7, 560.1}, 2.1, 13, {170, 0}},
                                            {{610.2, 80.9}, 1.6, -21, {-220, 260}},
                                            {{330, 1100}, 1.3, 90, {0, -90}}}) {
    const Matrix view = Matrix::placing(each.middle) * Matrix::placing({}, each.scale, each.scale, each.degrees) *
                        Matrix::placing({-180, -450});
    EXPECT_EQ(difference(screen(view), wholly(view)), 0) << "first seen at " << each.middle.x;
    screen(view);
    EXPECT_EQ(difference(screen(view), wholly(view)), 0) << "kept at " << each.middle.x;
    const Matrix moved = Matrix::placing(each.shift) * view;
    EXPECT_EQ(difference(screen(moved), wholly(moved)), 0) << "moved from " << each.middle.x;
    runtime->rasterCache().limitPoses(0);
    runtime->rasterCache().limitPoses(RasterCache::POSE_BYTES);
  }
}

}  // namespace
}  // namespace runtime::rig
