/*
 * Plays the stage CHOCO along scripted routes and then tests what the endings alone cannot show.
 * Some tests stop in the middle of a walk and check which of the classmate's clips are visible.
 * Others compare two pictures, one with a clip and one with it hidden, to learn which pixels it
 * really shows on the screen. The steps for the chase, the trap and the glasses are shared by the
 * routes and the tests and have to come in that order.
 */
#include "support/GameTest.h"
#include "support/Pictures.h"
#include "support/Routes.h"

static const std::string chase =
    "tap _window3HitAreaMC; idle; tap _window4HitAreaMC; idle; tap _window2HitAreaMC; idle; ";
// The eraser has to be dragged after the chase and before the door is tapped. In the last route it
// is dragged first, which does not help, and every door tapped without it means another chase.
static const std::string trap = "drag 1 _keshiSwipeHitAreaMC; tap _tobiraHitAreaMC; idle; ";
static const std::string glassesOn =
    "tap _phoneHitAreaMC; tap _meganeHitAreaMC; tap _phoneKakudaiMC._closeBtn; idle; drag 2 _girlSwipeHitAreaMC; ";
// The wig takes two pulls, and where they fall decides the stickers of a clear: both after the
// glasses give 2 and 4, both before them 3 and 4, one on each side only 4.
static const std::string pull = "tap _hairHitAreaMC; ";

static const Routes routes(
    "CHOCO",
    {
        {"Chocolate", "tap _chocoHitAreaMC; finish", "ending=BAD1 stickers=1"},
        {"ChocolateWithoutTheWig", pull + pull + "idle; tap _chocoHitAreaMC; finish", "ending=BAD1 stickers=1,3"},
        {"GlassesFirst", chase + trap + glassesOn + pull + pull + "finish", "ending=CLEAR1 stickers=2,4"},
        {"WigFirst", pull + pull + "idle; " + chase + trap + glassesOn + "finish", "ending=CLEAR1 stickers=3,4"},
        {"GlassesUnderACrookedWig", pull + chase + trap + glassesOn + pull + "finish", "ending=CLEAR1 stickers=4"},
        {"TheChaseStartsOverWithoutTheEraser",
         "drag 1 _keshiSwipeHitAreaMC; idle; tap _window1HitAreaMC; " + chase + "tap _tobiraHitAreaMC; idle; " + chase +
             "tap _tobiraHitAreaMC; idle; " + chase + trap + "tap _phoneHitAreaMC; tap _phoneKakudaiMC._closeBtn; " +
             glassesOn + "tap _chocoHitAreaMC; finish",
         "ending=BAD1 stickers=1,2"},
    });

class ChocoTest : public GameTest {
 protected:
  // Frame 1 is the closed door; the tests below compare against it.
  int doorFrame() { return dynamic_cast<runtime::Clip&>(*find("_tobiraMC")).currentFrame(); }
};

TEST_F(ChocoTest, TheClassmateIsNeverInTwoPlaces) {
  startInStage("CHOCO");
  // No eraser is laid here, so the door sends him back to the first window.
  run(chase + "tap _tobiraHitAreaMC; idle");
  EXPECT_TRUE(isShown("_yokyaNigeru3MC"));
  EXPECT_FALSE(isShown("_yokyaTobiraNigeruMC"));

  // He runs from the door again, from the beginning.
  run(chase + "tap _tobiraHitAreaMC; until _yokyaTobiraNigeruMC SE_AZE_WALK; idle");

  // The chocolate is taken while he stands at a window, so that clip has to go as he appears at
  // the door.
  run("tap _chocoHitAreaMC; until _shBadMC SE_PON");
  EXPECT_TRUE(isShown("_yokyaTobiraBadMC"));
  EXPECT_FALSE(isShown("_yokyaNigeru3MC"));
}

TEST_F(ChocoTest, WithHisGlassesGoneTheClassmateWalksOffBeforeTheDoorShuts) {
  startInStage("CHOCO");
  // After 24 frames he is still walking off: the door is open and cannot be tapped yet.
  run(chase + trap + "tap _phoneHitAreaMC; tap _meganeHitAreaMC; tap _phoneKakudaiMC._closeBtn; wait 24");
  EXPECT_NE(doorFrame(), 1);
  EXPECT_FALSE(isShown("_tobiraHitAreaMC"));
  run("until _yokyaTobiraSaruMC DOOR_CLOSE; wait 24");
  EXPECT_EQ(doorFrame(), 1);
  EXPECT_TRUE(isShown("_tobiraHitAreaMC"));
  EXPECT_FALSE(isShown("_yokyaTobiraSaruMC"));
}

TEST_F(ChocoTest, AsHeLeavesHeIsStillTheOneWhoGloatsAtTheDoor) {
  startInStage("CHOCO");
  // Half the wait of the test above, so the chocolate interrupts him on his way out and the
  // leaving clip has to give way to the gloating one.
  run(chase + trap + "tap _phoneHitAreaMC; tap _meganeHitAreaMC; tap _phoneKakudaiMC._closeBtn; wait 12");
  run("tap _chocoHitAreaMC; until _shBadMC SE_PON");
  EXPECT_TRUE(isShown("_yokyaTobiraBadMC"));
  EXPECT_FALSE(isShown("_yokyaTobiraSaruMC"));
}

// The phone's face and its screen, on the close-up.
constexpr runtime::Rect PHONE{130, 210, 360, 600}, SCREEN{152, 254, 316, 500};

TEST_F(ChocoTest, TheGlassesOnTheCloseUpLieInOnePlaceAndAreTakenWhereTheyAreDrawn) {
  startInStage("CHOCO");
  run(chase + trap + "tap _phoneHitAreaMC; wait 30");
  auto& glasses = dynamic_cast<runtime::Clip&>(*find("_phoneKakudaiMC._meganeMC"));
  // The pixels that change when the clip is hidden give the area in which the glasses can really
  // be seen, whatever bounds the clip itself reports.
  const runtime::Pixels with = picture();
  glasses.hide();
  const runtime::Pixels without = picture();
  glasses.show();
  const runtime::Rect drawn = changedArea(with, without);
  // Glasses that change no pixel would leave nothing to measure, so the test ends here.
  ASSERT_FALSE(drawn.empty());
  // Two opposite corners are enough, since both rectangles have sides parallel to the axes.
  const auto inside = [](const runtime::Rect& outer, const runtime::Rect& inner) {
    return outer.contains({inner.x, inner.y}) && outer.contains({inner.right(), inner.bottom()});
  };
  // Wholly on the screen or wholly off the phone will do; lying across the phone's edge will not.
  EXPECT_TRUE(inside(SCREEN, drawn) || !drawn.overlaps(PHONE))
      << "straddles the phone's edge: " << drawn.x << "," << drawn.y << " " << drawn.width << "x" << drawn.height;
  const runtime::Rect area = find("_phoneKakudaiMC._meganeHitAreaMC")->stageBounds();
  EXPECT_TRUE(area.width >= 88 && area.height >= 88);
  EXPECT_TRUE(inside(area, drawn)) << drawn.x << "," << drawn.y << " " << drawn.width << "x" << drawn.height;
  // For an area of 100 by 100 the drawn box has to cover more than 6000, so that a tap in the area
  // mostly lands on something visible.
  EXPECT_GT(drawn.width * drawn.height, 0.6 * area.width * area.height) << "much of the area shows nothing";
}

// How many pixels of that clip show.
int shown(GameTest& game, const std::string& path) {
  // Pixels covered by another clip do not change and so are not counted. The clip is left visible
  // at the end, even if it was hidden before, so this is meant for clips that are on show.
  auto& clip = dynamic_cast<runtime::Clip&>(*game.find(path));
  const runtime::Pixels with = game.picture();
  clip.hide();
  const runtime::Pixels without = game.picture();
  clip.show();
  return changedPixels(with, without);
}

TEST_F(ChocoTest, AtEachWindowTheHeroHidesLittleOfTheClassmate) {
  startInStage("CHOCO");
  // Each window is measured before its tap sends him on to the next, so the pairs must keep the
  // order of the chase.
  for (const auto& [window, next] : {std::pair{"_yokyaNigeru3MC", "tap _window3HitAreaMC; idle"},
                                     {"_yokyaNigeru4MC", "tap _window4HitAreaMC; idle"},
                                     {"_yokyaNigeru2MC", "tap _window2HitAreaMC; idle"}}) {
    run("wait 20");
    const int inSight = shown(*this, window);
    auto& hero = dynamic_cast<runtime::Clip&>(*find("_shNormalMC"));
    hero.hide();
    // With the hero out of the way the same count gives the whole figure. If that is 10000 pixels,
    // the hero may cover 500 at most.
    const int all = shown(*this, window);
    hero.show();
    EXPECT_GE(inSight, 0.95 * all) << window << ": " << inSight << " of " << all << " pixels";
    run(next);
  }
}

TEST_F(ChocoTest, FooledTheHeroStaysClearOfTheCameraButton) {
  startInStage("CHOCO");
  run("tap _chocoHitAreaMC; until _shBadMC CAMERA_LEFT");
  const runtime::Rect button = find("_cameraBtn")->stageBounds();
  auto& hero = dynamic_cast<runtime::Clip&>(*find("_shBadMC"));
  // Looks at every fourth frame from 0 to 116, as the step of the loop also runs the stage on.
  for (int frame = 0; frame < 120; frame += 4, run("wait 4")) {
    const runtime::Pixels with = picture();
    hero.hide();
    const runtime::Pixels without = picture();
    hero.show();
    // Only changes within the button's rectangle matter; the hero may move freely elsewhere.
    EXPECT_TRUE(changedArea(with, without, button).empty()) << "under the button " << frame << " frames on";
  }
}
