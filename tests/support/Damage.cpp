#include "support/Damage.h"

#include <array>
#include <set>

#include "Main.h"
#include "Tables.h"

namespace {

/// The first route of the stage whose ending starts so.
const Route* routeEnding(const std::string& tag, const std::string& ending) {
  for (const Route& route : Routes::all()[tag]) {
    if (route.expected.starts_with("ending=" + ending)) return &route;
  }
  return nullptr;
}

/// Rows also played on a large phone's screen, where a picture or a person lies otherwise across the pixels; LONG and
/// MAO have the largest people and pictures that sway.
constexpr std::array LARGE_ROWS{"PEACH", "SHUJI", "TRAIN", "LONG", "MAO"};

class RowTest : public DamageTest {
 public:
  RowTest(std::string tag, bool large) : tag(std::move(tag)) {
    if (!large) return;
    machine.setOs(platform::Os::Android);
    machine.setScreen({1080, 1890});
  }

  void TestBody() override {
    if (BonusPlays::all().contains(tag)) {
      start();
      int row = 1;
      while (main()._tables->getStageTag(row) != tag) ++row;
      startInStage(tag, [&] { watch(); });
      earnTrophy(tag, row);
      seconds(3);
      return expectSameAsWhole(tag);
    }
    for (const char* ending : {"CLEAR1", "BAD"}) {
      const Route* route = routeEnding(tag, ending);
      if (!route) continue;
      machine.setSeed(route->seed);
      startInStage(tag, [&] { watch(); });
      run(route->steps + "; wait 72");
      expectSameAsWhole(route->name);
    }
  }

 private:
  std::string tag;
};

}  // namespace

void DamageTest::add(const std::string& tag, std::source_location place) {
  static std::set<std::string> added;
  if (!added.insert(tag).second) return;
  for (const bool large : {false, true}) {
    if (large && std::ranges::find(LARGE_ROWS, tag) == LARGE_ROWS.end()) continue;
    // GoogleTest takes the test over as a plain pointer.
    const auto make = [=]() -> DamageTest* { return std::make_unique<RowTest>(tag, large).release(); };
    testing::RegisterTest(large ? "DamageLarge" : "Damage", tag.c_str(), nullptr, nullptr, place.file_name(),
                          place.line(), make);
  }
}

void DamageTest::expectSameAsWhole(const std::string& what) {
  ASSERT_TRUE(stats);
  compared += stats->framesChecked();
  // Moving pictures and people who breathe or walk are compared too: no frame that is due is passed over.
  EXPECT_GE(stats->framesChecked(), stats->framesDrawn() / EVERY * 9 / 10) << what;
  for (const auto& [frame, difference] : stats->mismatches()) {
    ADD_FAILURE() << what << ": frame " << frame << " differs from a whole drawing in " << difference.pixels
                  << " pixels, by up to " << difference.most << ", within " << difference.where.x << ','
                  << difference.where.y << ' ' << difference.where.width << 'x' << difference.where.height;
  }
}
