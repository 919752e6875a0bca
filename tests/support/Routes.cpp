/*
 * Turns a stage's routes into GoogleTest tests while its Routes object is being constructed, and
 * keeps them in a shared map for other tests to look up. Such an object must exist before
 * GoogleTest starts running, as tests cannot be registered later.
 */
#include "support/Routes.h"

#include "support/Damage.h"
#include "support/GameTest.h"

namespace {

class RouteTest : public GameTest {
 public:
  RouteTest(std::string tag, Route route) : tag(std::move(tag)), route(std::move(route)) {}

  void TestBody() override {
    SCOPED_TRACE("tamrick-drive --stage " + tag + " --seed " + std::to_string(route.seed) + " \"" + route.steps + '"');
    machine.setSeed(route.seed);
    ASSERT_NO_THROW({
      startInStage(tag);
      run(route.steps);
    });
    EXPECT_EQ(summary(), route.expected);
  }

 private:
  std::string tag;
  Route route;
};

}  // namespace

std::map<std::string, std::vector<Route>>& Routes::all() {
  // Made at the first call, so it is ready for static Routes objects in whatever order they are
  // constructed.
  static std::map<std::string, std::vector<Route>> known;
  return known;
}

Routes::Routes(const std::string& tag, const std::vector<Route>& routes, std::source_location place) {
  // The routes need not be stored yet: the damage tests look them up when they run.
  DamageTest::add(tag, place);
  for (const auto& route : routes) {
    all()[tag].push_back(route);
    // GoogleTest takes the test over as a plain pointer.
    const auto make = [=]() -> GameTest* { return std::make_unique<RouteTest>(tag, route).release(); };
    testing::RegisterTest(("Routes_" + tag).c_str(), route.name.c_str(), nullptr, nullptr, place.file_name(),
                          place.line(), make);
  }
}
