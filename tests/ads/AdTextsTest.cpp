/*
 * Checks two lenient text readers with malformed input: the level text of an ad event and the HTML
 * of an ad page.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "jp/korvandell/max/MaxEvent.h"
#include "system/Ad/HtmlPage.h"

namespace {

using jp::korvandell::max::MaxEvent;

TEST(MaxEventTest, ReadsLooseLevelTexts) {
  const struct {
    const char *level, *unit, *message;
    double revenue;
  } cases[] = {{"", "", "", 0},
               {",AdUnitID:a,,,Revenue:0.25,", "a", "", 0.25},
               {" AdUnitID:a \t, ErrorMessage: no fill ", " a", " no fill ", 0},
               {"ErrorMessage:one, two,adunitid:a", "", "one", 0},
               {"AdUnitID:a,AdUnitID:b", "b", "", 0},
               {"ErrorMessage:bad Revenue:1", "", "bad Revenue:1", NAN},
               {"Revenue:1x, ,", "", "", NAN}};
  for (const auto& [level, unit, message, revenue] : cases) {
    SCOPED_TRACE(level);
    const auto event = MaxEvent::fromStatus("didLoad", level);
    EXPECT_EQ(event.adUnitID, unit);
    EXPECT_EQ(event.errorMessage, message);
    // NaN is unequal to itself, so a plain comparison would fail the NaN rows.
    EXPECT_THAT(event.revenue(), testing::NanSensitiveDoubleEq(revenue));
  }
}

TEST(HtmlPageTest, KeepsTitleParagraphsAndLinks) {
  const auto page = HtmlPage::parse(
      "<title> Our\n apps </title><style>p{}</style><script>x()</script><h1>New <b>today</b></h1>"
      "<a href=a><div>One</div><div>free</div></a>\xff<a href=b><img alt=Two></a><a href=c></a><a>end");
  EXPECT_EQ(page.title, "Our apps");
  // Tags inside a link do not split its block, an image gives its alt text, a link without text
  // shows its address, and an invalid byte becomes U+FFFD.
  EXPECT_EQ(page.blocks, (std::vector<HtmlPage::Block>{
                             {"New today"}, {"One free", "a"}, {"\uFFFD"}, {"Two", "b"}, {"c", "c"}, {"end"}}));
}

}  // namespace
