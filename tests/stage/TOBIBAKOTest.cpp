/*
 * Tests a stage of preparations followed by a jump, first as a table of scripts with their
 * expected results, then with one test that opens the menu in mid-air. The fragments each cover
 * one preparation and are joined in varying orders, so a row shows which orders still lead to the
 * same ending. They must stay above the table, which joins them at start-up.
 */
#include "support/GameTest.h"
#include "support/Routes.h"

namespace {

const std::string basket = "tap _basketGoalTobibakoHitAreaMC; idle; ";
const std::string mat = "tap _matTobibakoHitAreaMC; idle; ";
const std::string curtain = "tap _cartainHitAreaMC; idle; tap _cartainTobibakoHitAreaMC; idle; ";
const std::string bell = "tap _bellHitAreaMC; ";
const std::string teacher = "tap _teacherTobibakoHitAreaMC; idle; ";
const std::string stackThree =
    "drag 1 _tobibako10SwipeHitAreaMC; drag 1 _tobibako15SwipeHitAreaMC; drag 1 _tobibako20SwipeHitAreaMC; ";
const std::string jump = "tap _startBtn; finish";
// Ends in finish by way of jump, so it has to be the last fragment of a row. The test below
// therefore spells out the fourth drag and the start itself.
const std::string stackAndJump = stackThree + "drag 1 _tobibako25SwipeHitAreaMC; " + jump;
const std::string crashed = "ending=BAD1 stickers=1", cleared = "ending=CLEAR1 stickers=2";

const Routes routes(
    "TOBIBAKO",
    {
        {"Crash", "tap _tobiraHitAreaMC; " + jump, crashed},
        {"ThreeSectionsAreTooFew", basket + mat + curtain + stackThree + jump, crashed},
        {"Clear", basket + mat + curtain + bell + teacher + stackAndJump, cleared},
        {"TheTeacherComesEveryTime",
         bell + "idle; " + bell + teacher + bell + "idle; " + mat + curtain + basket + stackAndJump, cleared},
        {"TheCurtainWaitsForTheTeacher",
         bell + "tap _cartainHitAreaMC; " + teacher + mat + curtain + basket + stackAndJump, cleared},
        {"StartIsRefusedDuringASlide",
         mat + curtain + bell + teacher + "tap _leftBtn; wait 4; tap 514,850; idle; " + basket + stackAndJump, cleared},
    });

using TOBIBAKOTest = GameTest;

TEST_F(TOBIBAKOTest, AMenuOpenedInMidAirLeavesThePanTrue) {
  startInStage("TOBIBAKO");
  run(basket + mat + curtain + bell + teacher + stackThree + "drag 1 _tobibako25SwipeHitAreaMC; idle");
  const auto& stage = *find("_shJump30MC")->parent();
  const runtime::Point before = stage.position();
  // Waits for the movement to begin before it opens the menu, then runs on to a later point of the
  // jump. By then the stage must have moved 640 to the left in total, with no part lost or added
  // by the pause.
  run("tap _startBtn; until _shJump30MC MOVE_START; tap _menuBtn; tap MenuPop._closeBtn; until _shJump30MC SE_JAJAN");
  EXPECT_NEAR(stage.x(), before.x - 640, 0.01);
  EXPECT_NEAR(stage.y(), before.y, 0.01);
}

}  // namespace
