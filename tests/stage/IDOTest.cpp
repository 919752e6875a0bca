/*
 * Plays the stage IDO along scripted routes timed by the labels of the moving background, then
 * tests a jump pressed at the last moment. The fragments follow the obstacles in their order, the
 * sign, the ball and the glasses, and each starts from where the one before it stopped.
 */
#include "runtime/Clip.h"
#include "support/GameTest.h"
#include "support/Routes.h"

namespace {

// Ducks under the sign and runs on to the warning of the ball, where the next button is due.
const std::string SIGN = "tap _buttonMC._downBtn; until _haikeiMC BALL_CAUTION_START; ";
// The jump waits for the label; pressed right at the warning it is too early and ends in BAD2.
const std::string BALL = "until _haikeiMC YOKYA_JAMP_1; tap _buttonMC._upBtn; ";
const std::string GLASSES = "until _haikeiMC MEGANE_CAUTION_START; wait 30; tap _meganeHitAreaMC; finish";

// In the route with the pause, BAD3 shows that the ball was cleared and only the glasses were
// missed; a second judgement of the jump would have given BAD2.
const Routes routes("IDO",
                    {
                        {"Sign", "finish", "ending=BAD1 stickers=1"},
                        {"JumpingIntoTheSign",
                         "until _haikeiMC HEAD_CAUTION_START; wait 50; tap _buttonMC._upBtn; finish",
                         "ending=BAD1 stickers=1"},
                        {"DuckingAtTheBall", SIGN + "tap _buttonMC._downBtn; finish", "ending=BAD2 stickers=2"},
                        {"AnEarlyJumpCannotBeRepeated", SIGN + "tap _buttonMC._upBtn; wait 36; tap 170,950; finish",
                         "ending=BAD2 stickers=2"},
                        {"APauseAsHeLandsDoesNotJudgeTheJumpAgain",
                         SIGN + "wait 14; tap _buttonMC._upBtn; wait 29; tap _menuBtn; tap MenuPop._closeBtn; finish",
                         "ending=BAD3 stickers=3"},
                        {"Glasses", SIGN + BALL + "finish", "ending=BAD3 stickers=3"},
                        {"Clear", SIGN + BALL + GLASSES, "ending=CLEAR1 stickers=4"},
                        {"AJumpBeforeTheSignGivesTheButtonsBack", "tap _buttonMC._upBtn; " + SIGN + BALL + GLASSES,
                         "ending=CLEAR1 stickers=4"},
                    });

using IdoTest = GameTest;

TEST_F(IdoTest, AJumpPressedAsTheDuckingHeroPassesTheSignIsTaken) {
  startInStage("IDO");
  run("until _haikeiMC HEAD_CAUTION_START; tap _buttonMC._downBtn");
  auto& corridor = dynamic_cast<runtime::Clip&>(*find("_haikeiMC"));
  const int judgement = corridor.frameOf("HEAD_HANTEI");
  // Stops one frame before the judgement, while the ducking hero has not yet passed the sign.
  waitFor("the frame before the sign", [&] { return corridor.currentFrame() == judgement - 1; });
  const runtime::Point up = find("_buttonMC._upBtn")->stageBounds().centre();
  // Press and release come with no frame between them, so the judging frame itself has to deal
  // with the tap.
  press(up);
  release(up);
  frames(1);
  // Makes sure that exactly the judging frame has run, or the check below would prove nothing
  // about it.
  ASSERT_EQ(corridor.currentFrame(), judgement);
  EXPECT_TRUE(isShown("_shUpMC")) << "the press came while the buttons were still on";
}

}  // namespace
