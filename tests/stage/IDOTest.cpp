#include "support/Routes.h"

namespace {

const std::string SIGN = "tap _buttonMC._downBtn; until _haikeiMC BALL_CAUTION_START; ";
const std::string BALL = "until _haikeiMC YOKYA_JAMP_1; tap _buttonMC._upBtn; ";
const std::string GLASSES = "until _haikeiMC MEGANE_CAUTION_START; wait 30; tap _meganeHitAreaMC; finish";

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

}  // namespace
