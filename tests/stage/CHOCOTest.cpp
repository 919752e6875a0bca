#include "support/GameTest.h"
#include "support/Routes.h"

static const std::string chase =
    "tap _window3HitAreaMC; idle; tap _window4HitAreaMC; idle; tap _window2HitAreaMC; idle; ";
static const std::string trap = "drag 1 _keshiSwipeHitAreaMC; tap _tobiraHitAreaMC; idle; ";
static const std::string glassesOn =
    "tap _phoneHitAreaMC; tap _meganeHitAreaMC; tap _phoneKakudaiMC._closeBtn; idle; drag 2 _girlSwipeHitAreaMC; ";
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
  int doorFrame() { return dynamic_cast<runtime::Clip&>(*find("_tobiraMC")).currentFrame(); }
};

TEST_F(ChocoTest, TheClassmateIsNeverInTwoPlaces) {
  startInStage("CHOCO");
  run(chase + "tap _tobiraHitAreaMC; idle");
  EXPECT_TRUE(isShown("_yokyaNigeru3MC"));
  EXPECT_FALSE(isShown("_yokyaTobiraNigeruMC"));

  // He runs from the door again, from the beginning.
  run(chase + "tap _tobiraHitAreaMC; until _yokyaTobiraNigeruMC SE_AZE_WALK; idle");

  run("tap _chocoHitAreaMC; until _shBadMC SE_PON");
  EXPECT_TRUE(isShown("_yokyaTobiraBadMC"));
  EXPECT_FALSE(isShown("_yokyaNigeru3MC"));
}

TEST_F(ChocoTest, WithHisGlassesGoneTheClassmateWalksOffBeforeTheDoorShuts) {
  startInStage("CHOCO");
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
  run(chase + trap + "tap _phoneHitAreaMC; tap _meganeHitAreaMC; tap _phoneKakudaiMC._closeBtn; wait 12");
  run("tap _chocoHitAreaMC; until _shBadMC SE_PON");
  EXPECT_TRUE(isShown("_yokyaTobiraBadMC"));
  EXPECT_FALSE(isShown("_yokyaTobiraSaruMC"));
}
