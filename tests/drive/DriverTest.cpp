/*
 * Runs written steps such as "tap _thing" against the live game and checks where taps land, which
 * object a path finds and what an error says. DriverTest lays boxes over the title scene and
 * counts the taps on them, while DriverInAZoomTest begins with a popup lying over a zoom. The
 * tests named Driver make their own drivers, so that one run can be set against another or start
 * from a new game.
 */
#include <gmock/gmock.h>

#include "runtime/Box.h"
#include "support/GameTest.h"

namespace {

using runtime::Container;
using runtime::PointerKind;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Plain boxes over the running game, which count the taps that begin and end on them.
class DriverTest : public GameTest {
 protected:
  DriverTest() { startInScene(SceneClass::TitleScene); }

  Container& addBox(Container& parent, const std::string& name, const runtime::Rect& area) {
    auto& box = *parent.add<Container>();
    box.setName(name);
    box.add<runtime::Box>(area, runtime::Color{});
    // A tap counts when press and release meet on one box. Rolling out forgets the press, so a
    // release after sliding off adds 0.
    box.onPointer(PointerKind::Down).connect(life, [this, &box](const auto&) { pressed = &box; });
    box.onPointer(PointerKind::RollOut).connect(life, [this](const auto&) { pressed = nullptr; });
    box.onPointer(PointerKind::Up).connect(life, [this, &box](const auto&) { taps[&box] += pressed == &box; });
    return box;
  }
  Container& addBox(const std::string& name, const runtime::Rect& area) { return addBox(world().root(), name, area); }

  std::map<const Container*, int> taps;
  const Container* pressed = nullptr;
  // Declared last and so destroyed first, as the handlers bound to it write to the two members
  // above.
  platform::Lifetime life;
};

// The cover spans x 100 to 380 and the target 100 to 400, so the target's centre at 250 is covered
// and only a strip 20 wide is left to hit. The second _thing is hidden and must not be taken for
// the match.
TEST_F(DriverTest, TapsTheShownMatchWhereItIsNotCovered) {
  auto& target = addBox("_thing", {100, 100, 300, 300});
  auto& cover = addBox("_cover", {100, 100, 280, 300});
  addBox("_thing", {0, 500, 100, 100}).hide();
  run("tap _thing");
  EXPECT_EQ(taps[&target], 1);
  EXPECT_EQ(taps[&cover], 0);
}

// Both _hit boxes lie somewhere under _outer, so the one directly inside it has to win. A parent
// that does not exist gives null, even though the last name alone would match.
TEST_F(DriverTest, PrefersTheExactTailOfAPath) {
  auto& outer = addBox("_outer", {});
  auto& own = addBox(outer, "_hit", {0, 0, 100, 100});
  auto& nested = addBox(addBox(outer, "_inner", {}), "_hit", {200, 0, 100, 100});
  EXPECT_EQ(find("_outer._hit"), &own);
  EXPECT_EQ(find("_inner._hit"), &nested);
  EXPECT_EQ(find("_other._hit"), nullptr);
}

// The cover takes in the whole target, so no point is left to tap. The message must name the
// failing step, not the wait before it, which succeeds.
TEST_F(DriverTest, NamesTheStepAndTheCoverWhenItGivesUp) {
  auto& target = addBox("_thing", {100, 100, 100, 100});
  addBox("_cover", {0, 0, 640, 1120});
  EXPECT_THAT([&] { run("wait 1; tap _thing"); },
              ThrowsMessage<drive::StepError>(testing::AllOf(HasSubstr("tap _thing"), HasSubstr("covered by _cover"))));
  EXPECT_EQ(taps[&target], 0);
}

// Each list opens with a valid "wait 5". An unchanged frame count therefore shows that the whole
// list is checked before its first step is played.
TEST_F(DriverTest, RunsNothingOfMalformedSteps) {
  const auto before = frameCount();
  for (const char* steps : {"wait 5; jump", "wait 5; wait soon", "wait 5; drag _thing", "wait 5; tap"}) {
    EXPECT_THROW(run(steps), drive::StepError) << steps;
  }
  EXPECT_EQ(frameCount(), before);
}

/// In the classroom stage the glasses are found in a zoom, which stays open behind their item-got popup.
class DriverInAZoomTest : public GameTest {
 protected:
  DriverInAZoomTest() {
    startInStage("CHOCO");
    // The last tap has no "idle" after it, so the tests begin with the popup still open.
    run("tap _window3HitAreaMC; idle; tap _window4HitAreaMC; idle; tap _window2HitAreaMC; idle; "
        "drag 1 _keshiSwipeHitAreaMC; tap _tobiraHitAreaMC; idle; tap _phoneHitAreaMC; tap _meganeHitAreaMC");
  }
  bool popupOpen() { return isShown("ItemGetPop._closeBtn"); }
  bool zoomOpen() { return isShown("_phoneKakudaiMC"); }
};

TEST_F(DriverInAZoomTest, ClosesThePopupBeforeTappingWhatLiesUnderIt) {
  // One tap must clear two layers: the popup on top, then the zoom whose button it covers.
  run("tap _closeBtn; idle");
  EXPECT_FALSE(popupOpen());
  EXPECT_FALSE(zoomOpen());
}

TEST_F(DriverInAZoomTest, WaitingLeavesThePopupOpenAndTheTapOfItsOwnButtonClosesIt) {
  run("wait 48");
  EXPECT_TRUE(popupOpen());
  run("tap ItemGetPop._closeBtn; wait 24");
  EXPECT_FALSE(popupOpen());
  EXPECT_TRUE(zoomOpen());
}

TEST(Driver, NamesWhatStopsADrop) {
  const std::string nightZoom =
      "idle; tap _windowLeftHitAreaMC; idle; tap _kakudaiOpenHitAreaMC; wait 12; "
      "tap _testHitAreaMC; ";
  // Stage, steps, and the reason that the error must contain. The first two rows differ in what is
  // open at the drop: the zoom, which hides the arrows, or the menu, which covers the bar. In the
  // last row "drag 1" has already used up the target that "drag 2" aims at.
  const std::vector<std::tuple<std::string, std::string, std::string>> cases{
      {"KIMODAMESHI", nightZoom + "drag 1 _meganeSwipeHitAreaMC",
       "_meganeSwipeHitAreaMC lies on tile 2, the stage shows tile 1, and the arrows are hidden while the zoom "
       "Main.GameScene.STAGE_KIMODAMESHI._windowKakudaiPopMC is open"},
      {"KIMODAMESHI",
       nightZoom + "idle; tap _closeHitAreaMC; wait 12; tap _menuBtn; wait 30; drag 1 _meganeSwipeHitAreaMC",
       "Main.GameScene._footerMC._itemMC1 is covered by Main.GameScene.MenuPop"},
      {"KIMODAMESHI", "drag 1 _meganeSwipeHitAreaMC", "item 1 is not in the bar"},
      {"CHOCO",
       "tap _window3HitAreaMC; idle; tap _window4HitAreaMC; idle; tap _window2HitAreaMC; idle; "
       "drag 1 _keshiSwipeHitAreaMC; tap _tobiraHitAreaMC; idle; tap _phoneHitAreaMC; tap _meganeHitAreaMC; "
       "tap _closeBtn; idle; drag 2 _keshiSwipeHitAreaMC",
       "_keshiSwipeHitAreaMC is put aside, off every tile"},
  };
  for (const auto& [stage, steps, why] : cases) {
    drive::Driver driver;
    driver.startInStage(stage);
    EXPECT_THAT([&] { driver.run(steps); }, ThrowsMessage<drive::StepError>(HasSubstr(why))) << steps;
  }
}

// The seed is set before the scene starts, so that whatever the start draws from it is repeated
// too.
std::vector<unsigned char> screenAfterMonkey(unsigned seed) {
  drive::Driver driver;
  driver.machine.setSeed(seed);
  driver.startInScene(SceneClass::SelectScene);
  driver.run("monkey 40");
  return driver.picture().png();
}

// Anything that the first driver left behind in the process would show as a difference in the
// second picture.
TEST(Driver, RepeatsARunExactlyInOneProcess) { EXPECT_TRUE(screenAfterMonkey(7) == screenAfterMonkey(7)); }

}  // namespace
