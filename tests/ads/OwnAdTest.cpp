/*
 * Tests the game's own ads, a full-screen notice and a wall, both shown in a web view or, on the
 * desktop, drawn by the game. The test plays the browser: it completes a page with a title,
 * reports an error or follows a link, then checks visibility, frame and opened addresses. A view
 * stays hidden until a good page has come, so most tests call complete() before they look at it.
 */
#include "ads/AdTest.h"
#include "runtime/TextField.h"

namespace {

using platform::Os;

class OwnAdTest : public AdTest {
 protected:
  platform::FakeWebView& view() {
    // The newest view is the one under test. With none living, size() - 1 wraps round and at()
    // throws, so the test fails instead of reading past the end.
    const auto& views = machine.webViews().living;
    return *views.at(views.size() - 1);
  }
  void expectFrame(const runtime::Rect& expected) {
    EXPECT_NEAR(view().frame.x, expected.x, 0.01);
    EXPECT_NEAR(view().frame.y, expected.y, 0.01);
    EXPECT_NEAR(view().frame.width, expected.width, 0.01);
    EXPECT_NEAR(view().frame.height, expected.height, 0.01);
    EXPECT_TRUE(view().visible);
  }
};

TEST_F(OwnAdTest, ShowsOnlyAPageWithAGoodTitle) {
  startAtTitle();
  for (const std::string title : {"", "404", "File Not Found", "ページが見つかりません", "notice"}) {
    SCOPED_TRACE(title);
    ads().closeJishaZengamen();
    ads().showJishaZengamen();
    EXPECT_FALSE(isShown("mc_adFrame.button_close"));
    view().complete(title);
    // Outlasts the 3-second time-out, so a page with a bad title is surely closed and one with a
    // good title proves that it stays.
    elapse(5000);
    EXPECT_EQ(ads().isShownJishaZengamen(), title == "notice");
    EXPECT_EQ(view().visible, title == "notice");
  }
  tap("mc_adFrame.button_close");
  EXPECT_FALSE(ads().isShownJishaZengamen());
  // After closing, the view lives on but is parked above the screen.
  EXPECT_LT(view().frame.y, 0);
}

TEST_F(OwnAdTest, ClosesOnceByTimeOutOrByItsOwnerAndReleasesItsView) {
  startSdk();
  ads().showFooter();
  ads().showJishaZengamen();
  elapse(2999);
  EXPECT_EQ(calls("ShowBanner").size(), 1u);
  // The time-out falls at exactly 3000 ms, and the banner coming back is the sign that the ad has
  // closed. A page that completes afterwards must not bring the view up again.
  elapse(1);
  EXPECT_EQ(calls("ShowBanner").size(), 2u);
  view().complete("late");
  EXPECT_FALSE(view().visible);

  ads().closeJishaZengamen();
  ads().showJishaZengamen();
  ads().showJishaWall();
  ads().closeJishaWall();
  // Outlasts the time-out of the ad opened above, so closing it a second time would show as a
  // fifth ShowBanner.
  seconds(4);
  EXPECT_EQ(calls("ShowBanner").size(), 4u);
  EXPECT_TRUE(machine.webViews().living.empty());
}

TEST_F(OwnAdTest, SendsLinksToTheBrowserExceptThoseOfTheIdSyncHost) {
  // A link stays in the view if its host is the set one or ends in a dot and that host, whatever
  // its case or port. The host's name in the query, before an "@" or as the end of a longer word
  // does not count, and a backslash ends the host as a slash does.
  const struct {
    const char *setting, *target;
    bool staysInView;
  } cases[] = {{"sync.test", "https://sync.test/id", true},
               {"sync.test", "https://EU.sync.test:8443/id", true},
               {"sync.test", "https://shop.test/?from=sync.test", false},
               {"sync.test", "https://sync.test.evil.test/", false},
               {"sync.test", "https://nosync.test/", false},
               {"sync.test", "https://sync.test@evil.test/", false},
               {"sync.test", "https://evil.test\\@sync.test/", false},
               {"", "https://shop.test./", false}};
  startAtTitle();
  for (const auto& [setting, target, staysInView] : cases) {
    machine.settings.idSyncHost = setting;
    machine.urlOpener().opened.clear();
    ads().closeJishaZengamen();
    ads().showJishaZengamen();
    view().complete("おしらせ");
    EXPECT_EQ(view().navigate(target), staysInView) << target;
    EXPECT_EQ(machine.urlOpener().opened.empty(), staysInView) << target;
  }
  // A fresh page that has not completed yet: its redirects belong to the loading and stay in the
  // view.
  ads().closeJishaZengamen();
  ads().showJishaZengamen();
  EXPECT_TRUE(view().navigate("https://shop.test/redirect-while-loading"));
}

TEST_F(OwnAdTest, PlacesTheViewOnEveryScreen) {
  const struct {
    Os os;
    platform::PixelSize screen;
    int windowHeight;
    double dpi;
    // The stage area 80,360 of 480 x 400 is scaled and centred in the window. For 360 wide and a
    // window of 736 the scale is 0.5625, so x is 45 and y is 202.5 + (736 - 630) / 2 = 255.5. On
    // 600 x 800 the height limits the scale, to 800 / 1120.
    runtime::Rect frame;
  } cases[] = {{Os::Android, {320, 560}, 560, 160, {40, 180, 240, 200}},
               {Os::Android, {360, 780}, 736, 160, {45, 255.5, 270, 225}},
               {Os::Ios, {390, 844}, 844, 460, {48.75, 300.42, 292.5, 243.75}},
               {Os::Ios, {414, 896}, 896, 326, {51.75, 319.11, 310.5, 258.75}},
               {Os::Ios, {600, 800}, 800, 264, {128.14, 257.14, 342.86, 285.71}}};
  for (const auto& [os, screen, windowHeight, dpi, frame] : cases) {
    SCOPED_TRACE(screen.width);
    machine.setOs(os);
    machine.setScreen(screen);
    machine.device.window.height = windowHeight;
    machine.device.dpi = dpi;
    startAtTitle();
    ads().showJishaZengamen();
    view().complete("おしらせ");
    expectFrame(frame);
  }
}

TEST_F(OwnAdTest, TheWallKeepsAGoodPageAndAsksAgainForABadOne) {
  // At 640 wide a stage unit equals a screen unit, so the size asked for in the address, 620 x
  // 1160, is also the size of the frame at the end.
  machine.setScreen({640, 1400});
  startAtTitle();
  ads().showJishaWall();
  // The dot before app_id stands for the question mark, which the expression would otherwise read
  // as an operator.
  EXPECT_THAT(view().loads.at(0),
              testing::MatchesRegex("https://maker.test/prof/index_ver3.php.app_id=185&v_no=.*"
                                    "&width=620&height=1160&airVer=[0-9]+&platform=native&xram=[0-9]+"));
  // A failed load leaves the wall open for the player to close, and opening it again loads the
  // page anew.
  view().onError.emit();
  EXPECT_TRUE(ads().isShownJishaWall());
  tap("Appjisha.button_close");

  ads().showJishaWall();
  tap("Appjisha.button_close");
  // The page arrives after the wall was closed: it is kept but not shown.
  view().complete("アプリ");
  EXPECT_FALSE(view().visible);

  ads().showJishaWall();
  // The failed load and the good one; a third would mean that the kept page was thrown away.
  EXPECT_EQ(view().loads.size(), 2u);
  EXPECT_FALSE(isShown("Appjisha.anim_loading"));
  expectFrame({10, 170, 620, 1160});
}

TEST_F(OwnAdTest, TheDesktopDrawsThePageAndOpensItsLinks) {
  machine.setOs(Os::Desktop);
  // The reply takes 500 ms, so the ad is closed below while it is still on its way, and the late
  // page must not appear.
  machine.http().reply("300x250_disp",
                       "<title>新作</title><p>1<p>2<p>3<p>4<p>5<p><a href='../app?id=1&amp;v=2'>見る</a>", 200, 500);
  startAtTitle();
  ads().showJishaZengamen();
  ads().closeJishaZengamen();
  seconds(1);
  EXPECT_FALSE(isShown("WebPanel"));

  ads().showJishaZengamen();
  // The five paragraphs push the link off the first sheet, so the page has to be turned before it
  // can be tapped.
  run("tap webTurner; tap webLink");
  EXPECT_EQ(find("WebPanel")->stageBounds(), find("mc_adDummy")->stageBounds());
  // The link is resolved against the page's own address, and "&amp;" is read as "&".
  EXPECT_THAT(machine.urlOpener().opened, testing::ElementsAre("https://maker.test/app?id=1&v=2"));
  tap("mc_adFrame.button_close");
  EXPECT_FALSE(isShown("WebPanel"));
}

TEST_F(OwnAdTest, ALongParagraphRunsOverSeveralSheets) {
  std::string text;
  // The numbers make each piece different, so text that is lost, repeated or out of order between
  // sheets shows in the comparison.
  for (int number = 0; number < 60; ++number) text += "おしらせ" + std::to_string(number);
  machine.setOs(Os::Desktop);
  machine.http().reply("300x250_disp", "<title>新作</title><p>" + text + "<p><a href=a>見る</a>");
  startAtTitle();
  ads().showJishaZengamen();
  frames(1);
  std::string shown;
  int sheets = 0;
  // The link follows the text, so its presence marks the last sheet. The limit of 20 ends the loop
  // if it never appears.
  for (bool last = false; !last && sheets < 20; ++sheets, tap("webTurner")) {
    last = isShown("webLink");
    for (const auto& child : dynamic_cast<const runtime::Container&>(*find("webSheet")).children()) {
      if (const auto field = std::dynamic_pointer_cast<runtime::TextField>(child)) shown += field->text();
      // Nothing on a sheet may reach down into the button that turns it.
      EXPECT_LE(child->stageBounds().bottom(), find("webTurner")->stageBounds().y);
    }
  }
  EXPECT_EQ(shown, text);
  EXPECT_GT(sheets, 3);
}

}  // namespace
