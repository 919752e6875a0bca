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
    box.onPointer(PointerKind::Down).connect(life, [this, &box](const auto&) { pressed = &box; });
    box.onPointer(PointerKind::RollOut).connect(life, [this](const auto&) { pressed = nullptr; });
    box.onPointer(PointerKind::Up).connect(life, [this, &box](const auto&) { taps[&box] += pressed == &box; });
    return box;
  }
  Container& addBox(const std::string& name, const runtime::Rect& area) { return addBox(world().root(), name, area); }

  std::map<const Container*, int> taps;
  const Container* pressed = nullptr;
  platform::Lifetime life;
};

TEST_F(DriverTest, TapsTheShownMatchWhereItIsNotCovered) {
  auto& target = addBox("_thing", {100, 100, 300, 300});
  auto& cover = addBox("_cover", {100, 100, 280, 300});
  addBox("_thing", {0, 500, 100, 100}).hide();
  run("tap _thing");
  EXPECT_EQ(taps[&target], 1);
  EXPECT_EQ(taps[&cover], 0);
}

TEST_F(DriverTest, PrefersTheExactTailOfAPath) {
  auto& outer = addBox("_outer", {});
  auto& own = addBox(outer, "_hit", {0, 0, 100, 100});
  auto& nested = addBox(addBox(outer, "_inner", {}), "_hit", {200, 0, 100, 100});
  EXPECT_EQ(find("_outer._hit"), &own);
  EXPECT_EQ(find("_inner._hit"), &nested);
  EXPECT_EQ(find("_other._hit"), nullptr);
}

TEST_F(DriverTest, NamesTheStepAndTheCoverWhenItGivesUp) {
  auto& target = addBox("_thing", {100, 100, 100, 100});
  addBox("_cover", {0, 0, 640, 1120});
  EXPECT_THAT([&] { run("wait 1; tap _thing"); },
              ThrowsMessage<drive::StepError>(testing::AllOf(HasSubstr("tap _thing"), HasSubstr("covered by _cover"))));
  EXPECT_EQ(taps[&target], 0);
}

TEST_F(DriverTest, RunsNothingOfMalformedSteps) {
  const auto before = frameCount();
  for (const char* steps : {"wait 5; jump", "wait 5; wait soon", "wait 5; drag _thing", "wait 5; tap"}) {
    EXPECT_THROW(run(steps), drive::StepError) << steps;
  }
  EXPECT_EQ(frameCount(), before);
}

std::vector<unsigned char> screenAfterMonkey(unsigned seed) {
  drive::Driver driver;
  driver.machine.setSeed(seed);
  driver.startInScene(SceneClass::SelectScene);
  driver.run("monkey 40");
  return driver.picture().png();
}

TEST(Driver, RepeatsARunExactlyInOneProcess) { EXPECT_TRUE(screenAfterMonkey(7) == screenAfterMonkey(7)); }

}  // namespace
