/*
 * Plays the KAKURENBO stage along scripted routes. The same loosened towel ends in BAD1 if he
 * stands and leads on to CLEAR1 if he crouched first, so several routes differ only in whether the
 * crouch still holds.
 */
#include "support/Routes.h"

namespace {

const std::string crouch = "idle; tap _heroinHitAreaMC; idle; ";
const std::string looseTowel = "tap _taoruStartHitAreaMC; ";
// Scrolls away and returns to the same view. That undoes a crouch, so a route that needs it has to
// crouch again afterwards.
const std::string thereAndBack = "tap _leftBtn; idle; tap _rightBtn; idle; ";
const std::string takeTowel = "tap _taoruGetHitAreaMC; idle; ";
const std::string hide = "drag 1 _shSwipeMC; finish";
const std::string blinded = "ending=BAD1 stickers=1", cleared = "ending=CLEAR1 stickers=4";

const Routes routes("KAKURENBO",
                    {
                        {"Towel", "idle; " + looseTowel + "finish", blinded},
                        {"Tree", "idle; tap _treeHitAreaMC; finish", "ending=BAD2 stickers=2"},
                        {"Manhole", "idle; tap _mizoHitAreaMC; finish", "ending=BAD3 stickers=3"},
                        {"Clear", crouch + looseTowel + "idle; " + takeTowel + hide, cleared},
                        {"ARetrySkipsTheOpening", "idle; tap _menuBtn; tap _retryBtn; tap _treeHitAreaMC; finish",
                         "ending=BAD2 stickers=2"},
                        {"LeavingEndsTheCrouch", crouch + thereAndBack + looseTowel + "finish", blinded},
                        {"HeCrouchesAgainAndTheTowelWaits",
                         crouch + thereAndBack + crouch + looseTowel + "idle; " + thereAndBack + takeTowel + hide,
                         cleared},
                    });

}  // namespace
