#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/Paths.h"
#include "runtime/Runtime.h"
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

}  // namespace
}  // namespace runtime::rig
