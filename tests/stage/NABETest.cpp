#include "runtime/Clip.h"
#include "support/GameTest.h"
#include "support/Pictures.h"
#include "support/Routes.h"

namespace {

std::string cook(int item) { return "drag " + std::to_string(item) + " _nabeSwipeHitAreaMC; idle; "; }

const std::string SOY_SAUCE = "tap _kotatuHitAreaMC; tap _shoyuHitAreaMC; wait 48; idle; ";
const std::string MUSHROOM = "tap _shHitAreaMC; tap _kinokoHitAreaMC; idle; ";
const std::string TWO_FOODS = cook(1) + cook(2);
const std::string FOUR_FOODS = TWO_FOODS + SOY_SAUCE + cook(3) + cook(4);
const std::string LAST = " _nabeSwipeHitAreaMC; finish";

const Routes routes("NABE", {
                                {"Ink", TWO_FOODS + "drag 6" + LAST, "ending=BAD1 stickers=1"},
                                {"PoisonMushroom", FOUR_FOODS + "drag 7" + LAST, "ending=BAD2 stickers=2"},
                                {"Clear", FOUR_FOODS + MUSHROOM + "drag 5" + LAST, "ending=CLEAR1 stickers=3"},
                                {"NothingGoesInOutOfTurn",
                                 cook(2) + cook(6) + cook(7) + TWO_FOODS + cook(4) + cook(7) + "drag 6" + LAST,
                                 "ending=BAD1 stickers=1"},
                                {"WhatAFullBarRefusedIsThereLater",
                                 MUSHROOM + SOY_SAUCE + "tap 320,150; wait 20; idle; " + FOUR_FOODS + MUSHROOM +
                                     "drag 5" + LAST,
                                 "ending=CLEAR1 stickers=3"},
                            });

}  // namespace

namespace {

using NABETest = GameTest;

/// Where the mushroom on the log shows on screen: what changes when the log is drawn without it.
runtime::Rect mushroomDrawn(GameTest& game) {
  auto& log = dynamic_cast<runtime::Clip&>(*game.find("_genbokuMC"));
  // A pose is painted as it is first seen and kept in pixels from then on: both pictures are to be drawn alike.
  game.picture();
  const runtime::Pixels with = game.picture();
  log.gotoAndStop(2);
  const runtime::Pixels without = game.picture();
  log.gotoAndStop(1);
  return changedArea(with, without);
}

TEST_F(NABETest, TheMushroomShowsOnlyWhileItCanBeTakenAndWhereItIsTapped) {
  startInStage("NABE");
  run("idle; wait 30");
  const runtime::Rect before = mushroomDrawn(*this);
  EXPECT_TRUE(before.empty()) << "hidden while he stands in front of the log, not at " << before.x << "," << before.y
                              << " " << before.width << "x" << before.height;
  run("tap _shHitAreaMC; until _shYokeruMC KINOKO_START; wait 6");
  const runtime::Rect drawn = mushroomDrawn(*this);
  ASSERT_FALSE(drawn.empty());
  const runtime::Rect area = find("_kinokoHitAreaMC")->stageBounds();
  EXPECT_TRUE(area.contains({drawn.x, drawn.y}) && area.contains({drawn.right(), drawn.bottom()}))
      << drawn.x << "," << drawn.y << " " << drawn.width << "x" << drawn.height;
}

/// As he leans towards the father, his chopsticks stay in sight, not behind the father's head.
TEST_F(NABETest, HisChopsticksAreNotHiddenByTheFathersHeadAsHeLeans) {
  startInStage("NABE");
  run("idle; tap _shHitAreaMC; until _shYokeruMC KINOKO_START; wait 6");
  runtime::DisplayObject& hero = *find("_shYokeruMC");
  runtime::DisplayObject& father = *find("_papaNormalMC");
  const runtime::Pixels both = picture();
  father.setVisible(false);
  const runtime::Pixels heroAlone = picture();
  hero.setVisible(false);
  const runtime::Pixels neither = picture();
  hero.setVisible(true);
  father.setVisible(true);
  // The red of the lacquered sticks, wherever he has them, and how much of it shows beside the father.
  constexpr unsigned RED = 0xe4574f;
  int sticks = 0, seen = 0;
  for (int y = 0; y < both.height(); ++y) {
    for (int x = 0; x < both.width(); ++x) {
      const unsigned his = heroAlone.argb(x, y);
      if ((his & 0xffffff) != RED || his == neither.argb(x, y)) continue;
      ++sticks;
      seen += both.argb(x, y) == his;
    }
  }
  ASSERT_GT(sticks, 0);
  EXPECT_GE(seen, sticks * 9 / 10) << seen << " of " << sticks << " red pixels of his chopsticks show";
}

}  // namespace
