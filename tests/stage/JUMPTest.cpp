/*
 * Plays the JUMP stage from scripts put together from shared fragments and compares the ending and
 * stickers reached with those expected. A fragment that others follow closes with a semicolon and
 * a space, so plain concatenation gives a valid script.
 */
#include "support/Routes.h"

namespace {

const std::string climb = "tap _machineHitAreaMC; idle; tap _upBtn; idle; ";
// Stops right after the tap on the down button, without an idle, so that a route can act during
// the slide, as the one with "wait 4" does.
const std::string takeNet = climb + "tap _netHitAreaMC; idle; tap _downBtn; ";
const std::string hooks = "drag 2 _hookSwipeHitAreaMC; ";
const std::string net = "drag 1 _netSwipeLeftHitAreaMC; ";
const std::string jump = "tap _startBtn; finish";
const std::string inSpace = "ending=BAD2 stickers=1", cleared = "ending=CLEAR1 stickers=3";

const Routes routes(
    "JUMP",
    {
        {"Ball", climb + "tap _ballHitAreaMC; finish", "ending=BAD1 stickers=2"},
        {"Space", jump, inSpace},
        {"Clear", takeNet + "idle; " + hooks + net + jump, cleared},
        {"TheMachineRollsBackForTheJump",
         hooks + takeNet + "idle; drag 1 _netSwipeRightHitAreaMC; tap _machineHitAreaMC; idle; " + jump, cleared},
        {"TheNetNeedsItsHooksFirst", takeNet + "idle; " + net + hooks + jump, inSpace},
        {"TheMachineHidesTheArrowEveryTime",
         "tap 320,150; idle; tap _upBtn; idle; tap _downBtn; idle; " + climb + "tap _ballHitAreaMC; finish",
         "ending=BAD1 stickers=2"},
        {"StartIsRefusedDuringASlide", takeNet + "wait 4; tap 514,880; idle; " + hooks + net + jump, cleared},
    });

}  // namespace
