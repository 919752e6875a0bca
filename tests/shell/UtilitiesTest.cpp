/*
 * Checks the helpers for text, chance, device and date, each apart from the game. Where a helper
 * asks the platform for something, the test makes a FakePlatform and sets its device or clock, or
 * reads its log. The text cases are tables of input and expected result, chosen for the edges of
 * each rule.
 */
#include <gtest/gtest.h>

#include <map>

#include "common/MyUtil.h"
#include "dromvel/core/BaseClass.h"
#include "dromvel/utility/Device.h"
#include "dromvel/utility/Random.h"
#include "dromvel/utility/Str.h"
#include "platform/fake/FakePlatform.h"
#include "system/Utils/LocalDate.h"

using dromvel::Device;
using dromvel::Str;

// An empty line ends the table and an empty cell ends its row, so what follows is dropped. A cell
// with only an ideographic space counts as empty too. A line of mere blanks is different: it gives
// an empty row and reading goes on.
TEST(MyUtilTest, CutsTablesAtEmptyRowsAndCells) {
  const std::pair<const char*, MyUtil::Table> cases[] = {
      {"no\ttag\r\n1\tA", {{"no", "tag"}, {"1", "A"}}},
      {"1\n\n2", {{"1"}}},
      {"1\t\tx", {{"1"}}},
      {"0\n|\u3000 1\t x\t\u3000\n2", {{"0"}, {"1", " x"}, {"2"}}},
      {"1\n \t\n\tx", {{"1"}, {}, {"x"}}},
      {"", {}},
  };
  for (const auto& [text, table] : cases) EXPECT_EQ(MyUtil::textFieldToArrayArray(text, '\t'), table) << text;
}

TEST(StrTest, FormatsAndTrims) {
  EXPECT_EQ(MyUtil::Han2Zen("第36話"), "第３６話");
  // The width is a minimum: 100 padded to two digits keeps all three.
  EXPECT_EQ(Str::zeroPadding(7, 3) + " " + Str::zeroPadding(100, 2), "007 100");
  EXPECT_EQ(Str::numberFormat(999) + " " + Str::numberFormat(-1e6) + " " + Str::numberFormat(1234.5),
            "999 -1,000,000 1,234.5");
  // The mixed run between a and b becomes a single line feed, so no blank line is left.
  EXPECT_EQ(Str::normalizeCRLF("a\r\n\rb\rc"), "a\nb\nc");
  // The last character ends in a byte of the ideographic space.
  EXPECT_EQ(Str::trimLineBreaks("\n\u3000\tむ\u3000 \r"), "\tむ");
}

TEST(RandomTest, ReachesBothEndsEvenly) {
  platform::FakePlatform machine;
  std::map<int, int> counts;
  for (int i = 0; i < 3000; ++i) ++counts[dromvel::Random::range(-1, 1)];
  // Has to come before the loop, since counts[value] would add a missing value. It also rules out
  // numbers beyond the ends.
  ASSERT_EQ(counts.size(), 3u);
  // Rounding a fraction between -1 and 1 would give each end only about 750 of the 3000.
  for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 1000, 100);
}

TEST(DeviceTest, ReadsSystemAndModel) {
  // A model of "none" stands for no value at all, while "unknown" is a value that hardware()
  // returns. The manufacturer outweighs the description: "Windows 10" with "Android" is android.
  const struct {
    const char *description, *manufacturer, *os, *model;
    bool notch, island;
  } cases[] = {
      {"iPhone OS 17.4 iPhone15,2", "iOS", "ios", "iphone_14_pro", true, true},
      {"iPhone OS 17.4 iPhone16,1", "iOS", "ios", "iphone_15_pro", false, true},
      {"iPhone OS 15.0 iPhone11,6 x", "iOS", "ios", "iphone_xs_max", true, false},
      {"iPadOS 17.4 iPad13,11", "iOS", "ios", "ipad_pro_12.9_5th", false, false},
      {"iPhone OS 17.4 x86_64", "iOS", "ios", "unknown", false, false},
      {"Windows 10", "Android", "android", "none", false, false},
      {"Windows 10", "", "windows", "none", false, false},
      {"Linux", "", "other", "none", false, false},
  };
  platform::FakePlatform machine;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    machine.device = {c.description, c.manufacturer};
    EXPECT_EQ(Device::osName(), c.os);
    EXPECT_EQ(Device::hardware().value_or("none"), c.model);
    EXPECT_EQ(Device::hasNotch(), c.notch);
    EXPECT_EQ(Device::hasDynamicIsland(), c.island);
  }
}

TEST(BaseClassTest, WritesDebugLinesOnlyWhenAsked) {
  // The using declaration makes logWarning callable from the test.
  struct Service : dromvel::BaseClass {
    using BaseClass::BaseClass, BaseClass::logWarning;
  } service("Ads");
  platform::FakePlatform machine;
  service.onActivate();
  service.logWarning("late");
  service.setDebugLogEnabled();
  service.onActivate();
  // The warning was written before debug lines were enabled; the first onActivate was not.
  EXPECT_EQ(machine.log().lines, (std::vector<std::string>{"[Ads] <WARNING> late", "[Ads] onActivate()"}));
}

TEST(LocalDateTest, ReadsItsOwnTextBackInAnotherZone) {
  platform::FakePlatform machine;
  // The clock stands at 03:00 UTC on April 1. An offset of minus 3:30 makes it 23:30 on March 31,
  // and plus 9 hours makes it noon on April 1.
  machine.clock().utcOffset = -(3 * 3600 + 1800);
  EXPECT_EQ(LocalDate::todayLabel(), "2025-03-31");
  EXPECT_EQ(LocalDate::msSince(LocalDate::nowText()), 0);
  machine.clock().utcOffset = 9 * 3600;
  const std::string text = LocalDate::nowText();
  EXPECT_EQ(text, "Tue Apr 1 12:00:00 GMT+0900 2025");
  machine.clock().utcOffset = 0;
  machine.clock().advance(5000);
  // The text names its own offset, so reading it in another zone still gives the 5 s that have
  // passed.
  EXPECT_EQ(LocalDate::msSince(text), 5000);
  EXPECT_EQ(LocalDate::msSince("yesterday"), std::nullopt);
}
