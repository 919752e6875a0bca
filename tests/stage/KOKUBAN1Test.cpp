/*
 * Plays the KOKUBAN1 stage by script, then checks the drawing order when a menu interrupts his
 * entrance.
 */
#include "runtime/Clip.h"
#include "support/GameTest.h"
#include "support/Routes.h"

static const Routes routes(
    "KOKUBAN1",
    {
        {"Clear", "idle; tap _kokubankeshiHitAreaMC; tap _doorHitAreaMC; idle; drag 1 _shSwipeHitAreaMC; finish",
         "ending=CLEAR1 stickers=1"},
        {"TheEraserIsRefusedBeforeHeIsInAndCanBeGivenBack",
         "idle; tap _kokubankeshiHitAreaMC; drag 1 _shSwipeHitAreaMC; drag 1 _heroinTaiki2MC; tap _doorHitAreaMC; "
         "idle; "
         "tap _kokubankeshiHitAreaMC; drag 1 _shSwipeHitAreaMC; finish",
         "ending=CLEAR1 stickers=1"},
    });

using KOKUBAN1Test = GameTest;

// Opening the menu two frames before STEP_IN lets the clip reach that label while the menu is up.
// The assertion on the label proves this happened; without it the final comparison could pass
// untested. A higher child index means he is drawn over the door.
TEST_F(KOKUBAN1Test, AMenuOpenedAsHeStepsInLeavesHimInFrontOfTheDoor) {
  startInStage("KOKUBAN1");
  run("idle; tap _doorHitAreaMC");
  auto& hero = dynamic_cast<runtime::Clip&>(*find("_shDooreInMC"));
  waitFor("the threshold", [&] { return hero.currentFrame() == hero.frameOf("STEP_IN") - 2; });
  run("tap _menuBtn; wait 12");
  ASSERT_EQ(hero.currentLabel(), "STEP_IN");
  run("tap MenuPop._closeBtn; idle");
  EXPECT_GT(hero.parent()->childIndex(hero), hero.parent()->childIndex(*find("_doorMC")));
}
