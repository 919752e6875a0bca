/*
 * Plays the stage BADBOY along eight scripted routes, each a name, a string of steps and the
 * ending and stickers it has to give. The steps are glued together from shared fragments, so a
 * fragment meant for the middle ends in a separator, while talisman and confront close a route
 * with finish.
 */
#include "support/Routes.h"

namespace {

const std::string photograph = "tap _cameraBtn; tap CameraPop._closeBtn; ";
// Built from photograph, which has to stay above it: constants of one file are initialised from
// top to bottom.
const std::string takeSoul = photograph + "idle; tap _sotyoHitAreaMC; ";
// When both drags occur, the last one before confront decides: soul, wig gives BAD2, while wig,
// soul gives CLEAR1.
const std::string wig = "drag 1 _shSwipeHitAreaMC; idle; ", soul = "drag 3 _shSwipeHitAreaMC; idle; ";
const std::string talisman = "tap _ofudaMC; drag 2 _shSwipeHitAreaMC; finish";
const std::string confront = "tap _yankeeHitAreaMC; finish";

const Routes routes(
    "BADBOY",
    {
        {"Plain", "idle; " + confront, "ending=BAD1 stickers=1"},
        {"Wig", "idle; " + wig + confront, "ending=BAD2 stickers=2"},
        {"Talisman", "idle; " + talisman, "ending=BAD3 stickers=3"},
        {"Clear", "idle; " + takeSoul + soul + confront, "ending=CLEAR1 stickers=4"},
        {"TalismanOnThePossessed", takeSoul + soul + talisman, "ending=BAD3 stickers=3"},
        {"TheWigComesBackAndDrivesTheSoulOut", takeSoul + wig + soul + wig + confront, "ending=BAD2 stickers=2"},
        {"TheSoulComesBack", takeSoul + soul + wig + soul + confront, "ending=CLEAR1 stickers=4"},
        {"NoGhostBeforeTheSnapshot", "idle; tap 440,330; " + takeSoul + soul + confront, "ending=CLEAR1 stickers=4"},
    });

}  // namespace
