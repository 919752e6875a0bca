// The rows are played so in "Damage.<tag>" (support/Damage.h).
#include "support/Damage.h"

#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

#include "runtime/Bitmap.h"
#include "runtime/TextField.h"
#include "support/Routes.h"
#include "system/SceneClass.h"

TEST_F(DamageTest, TheMenusAreDrawnAsAWhole) {
  start();
  watch();
  playTutorial();
  run("tap _footerMC._pageMC2; wait 30; tap _footerMC._pageMC1; wait 30");
  run("tap _seriesBtn; wait 20; tap YelmoraPop._closeBtn; wait 20; tap _stickerBtn");
  untilScene(SceneClass::StickerScene);
  run("tap _page1._stickerMC1; wait 20; tap 320,80; wait 20; tap _footerMC._pageMC2; wait 30");
  expectSameAsWhole("menus");
  EXPECT_GT(framesCompared(), 20);
}

namespace {

/// All that the game's ticks have left the tree as: each object's place, opacity, whether it is drawn, what it shows
/// and its clip's frame, and the time. Pictures are told apart by the order in which they were first seen in `known`,
/// as their serials go on from one game to the next.
std::size_t played(runtime::Runtime& world, std::map<std::uint64_t, size_t>& known) {
  std::ostringstream state;
  state << std::hexfloat << world.now();
  const std::function<void(const runtime::DisplayObject&)> visit = [&](const runtime::DisplayObject& object) {
    state << ' ' << object.name() << ':' << object.x() << ',' << object.y() << ',' << object.scaleX() << ','
          << object.scaleY() << ',' << object.rotation() << ',' << object.alpha() << ',' << object.drawn();
    if (const auto* bitmap = dynamic_cast<const runtime::Bitmap*>(&object); bitmap && bitmap->image())
      state << '#' << known.try_emplace(bitmap->image()->serial(), known.size()).first->second;
    if (const auto* field = dynamic_cast<const runtime::TextField*>(&object)) state << '"' << field->text();
    if (const auto* clip = dynamic_cast<const runtime::Clip*>(&object)) state << '@' << clip->currentFrame();
    if (const auto* group = dynamic_cast<const runtime::Container*>(&object)) {
      for (const auto& child : group->children()) visit(*child);
    }
  };
  visit(world.root());
  return std::hash<std::string>{}(state.str());
}

}  // namespace

TEST(FramePace, TheGamePlaysAlikeWithFramesPacedAsOnAScreenAndBackToBack) {
  // Waiting between frames for what is painted ahead changes which poses and pictures are ready for the next one,
  // which may change only how it is drawn.
  std::vector<std::size_t> seen[2];
  for (const auto pace : {drive::FrameStats::Pace::BackToBack, drive::FrameStats::Pace::AsTheGame}) {
    std::vector<std::size_t>& frames = seen[pace == drive::FrameStats::Pace::AsTheGame];
    std::map<std::uint64_t, size_t> pictures;
    DamageTest player;
    player.startInScene(SceneClass::SelectScene);
    const drive::FrameStats stats(player, DamageTest::EVERY, pace);
    const platform::Lifetime life;
    player.onFrame.connect(life, [&] { frames.push_back(played(player.world(), pictures)); });
    player.run("tap _footerMC._pageMC2; wait 30; tap _footerMC._pageMC1; wait 30");
    player.run("tap _seriesBtn; wait 20; tap YelmoraPop._closeBtn; wait 20");
    EXPECT_TRUE(stats.mismatches().empty());
  }
  ASSERT_EQ(seen[0].size(), seen[1].size());
  for (size_t frame = 0; frame < seen[0].size(); ++frame)
    ASSERT_EQ(seen[0][frame], seen[1][frame]) << "frame " << frame;
}

TEST(FramesAlike, CandysExplanationAndRulesAreDrawnAlikeInTwoRuns) {
  // Each frame is drawn only where it changed, on the window of a phone, and what it had painted ahead is done before
  // the next: the pixels may then depend only on the game, not on which thread drew a picture first. The twinkles
  // beside the trophies and the trophies themselves grow and shrink.
  std::vector<std::size_t> seen[2];
  for (auto& frames : seen) {
    DamageTest player;
    player.machine.setOs(platform::Os::Android);
    player.machine.setScreen({555, 972});
    std::optional<drive::FrameStats> stats;
    player.startInStage("CANDY", [&] {
      stats.emplace(player, 0, drive::FrameStats::Pace::Settled);
      stats->onDrawn = [&](long long, const runtime::Pixels& screen) {
        const auto* bytes = reinterpret_cast<const char*>(screen.data());
        frames.push_back(
            std::hash<std::string_view>{}({bytes, static_cast<size_t>(screen.stride()) * screen.height()}));
      };
    });
    player.run("tap BonusPop._closeBtn; tap _setumeiPopMC._closeBtn; idle; wait 24");
  }
  ASSERT_EQ(seen[0].size(), seen[1].size());
  EXPECT_GT(seen[0].size(), 200U);
  for (size_t frame = 0; frame < seen[0].size(); ++frame)
    EXPECT_EQ(seen[0][frame], seen[1][frame]) << "frame " << frame;
}

namespace {

/// A picture that leaves which image it shows out of its digest, as a fault of the survey would.
class Unsurveyed : public runtime::Bitmap {
 public:
  using Bitmap::Bitmap;

 protected:
  std::uint64_t contentState() const override { return 0; }
};

runtime::ImagePtr disc(unsigned colour) {
  return std::make_shared<runtime::Image>(runtime::Rect{0, 0, 90, 90}, [=](runtime::Canvas& canvas) {
    canvas.fill({0, 0, 90, 90}, runtime::Color::rgb(colour), 45);
  });
}

}  // namespace

TEST_F(DamageTest, APictureChangedBehindTheSurveysBackIsCaught) {
  const Route& route = Routes::all()["KOKUBAN1"].front();
  const auto red = disc(0xcc3333), blue = disc(0x3366cc);
  for (const bool honest : {true, false}) {
    machine.setSeed(route.seed);
    startInStage("KOKUBAN1");
    const auto marker = honest ? world().root().add<runtime::Bitmap>(red) : world().root().add<Unsurveyed>(red);
    marker->setPosition(300, 560);
    platform::Lifetime life;
    onFrame.connect(life, [&] {
      if (frameCount() % 24 == 0) marker->setImage(marker->image() == red ? blue : red);
    });
    const drive::FrameStats stats(*this, EVERY);
    run(route.steps);
    EXPECT_EQ(stats.mismatches().empty(), honest) << (honest ? "a plain picture" : "a picture left out");
    EXPECT_GT(stats.framesChecked(), 50);
  }
}

TEST(DamageCheck, AStepOffIsAllowedOnlyWhereColoursMeet) {
  // Two colours side by side, and in the drawing compared one pixel a step or two off.
  const auto picture = [](std::optional<std::pair<runtime::Point, unsigned>> changed) {
    const runtime::Pixels pixels(8, 8);
    runtime::Canvas canvas(pixels);
    canvas.fill({0, 0, 4, 8}, runtime::Color::rgb(0x336699));
    canvas.fill({4, 0, 4, 8}, runtime::Color::rgb(0x99cc33));
    if (changed) canvas.fill({changed->first.x, changed->first.y, 1, 1}, runtime::Color::rgb(changed->second));
    return pixels;
  };
  const struct {
    runtime::Point at;
    unsigned colour;
    bool counted;
  } cases[]{
      {{1, 4}, 0x33669a, true},   // within one colour: a region left a step off
      {{3, 4}, 0x33669a, false},  // beside the other colour
      {{4, 0}, 0x98cc33, false},  // on the edge, in a corner of the picture
      {{3, 4}, 0x33669b, true},   // two steps off
      {{0, 0}, 0x33669a, true},   // in a corner, within one colour
  };
  for (const auto& [at, colour, counted] : cases) {
    const auto difference = drive::compare(picture({{at, colour}}), picture({}), drive::FrameStats::TOLERANCE);
    EXPECT_EQ(difference.pixels, counted ? 1 : 0) << at.x << ',' << at.y << " in " << std::hex << colour;
  }
}

TEST_F(DamageTest, APersonPaintedBeforeItsPoseIsKeptLeavesNoTrailOnALargeScreen) {
  // At this size a pose painted on first sight reached beyond its bounds, and moving on it left slivers behind.
  machine.setOs(platform::Os::Android);
  machine.setScreen({1080, 1890});
  const Route& route = Tourist::clearRoute("FASHION");
  machine.setSeed(route.seed);
  startInStage("FASHION", [&] { watch(); });
  run(route.steps);
  expectSameAsWhole(route.name);
}
