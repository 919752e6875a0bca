/*
 * Plays the KYOJIN stage. Most routes share the steps that win the mallet and differ in who
 * receives it.
 */
#include "support/Routes.h"

namespace {

const std::string BOY = "wait 125; tap _shHitAreaMC; wait 12; tap _issunBoshiHitAreaMC; idle; ";
const std::string CLOSE = "tap 320,850; wait 12; ";
// Item 1 goes to her first, and the tap on her afterwards yields item 2, which the routes then
// drag.
const std::string MALLET = BOY + CLOSE + "drag 1 _himeHitAreaMC; tap _himeHitAreaMC; ";

// Dropping item 2 on the hero gives BAD3, on the friends CLEAR1. Given back to her, it must be
// fetched with another tap before it can be dragged again.
const Routes routes("KYOJIN",
                    {
                        {"TiedDown", "tap _shHitAreaMC; finish", "ending=BAD1 stickers=1"},
                        {"LeftBehind", "tap _himeHitAreaMC; tap _friendsHitAreaMC; finish", "ending=BAD2 stickers=2"},
                        {"MalletOnTheHero", MALLET + "drag 2 _shHitAreaMC; finish", "ending=BAD3 stickers=3"},
                        {"Clear", MALLET + "drag 2 _friendsHitAreaMC; finish", "ending=CLEAR1 stickers=4"},
                        {"TheMalletIsGivenAgain",
                         MALLET + "drag 2 _himeHitAreaMC; tap _himeHitAreaMC; drag 2 _friendsHitAreaMC; finish",
                         "ending=CLEAR1 stickers=4"},
                        {"TheItchEndsOnlyAfterTheZoom",
                         BOY + "wait 240; " + CLOSE + "drag 1 _friendsHitAreaMC; tap _shHitAreaMC; finish",
                         "ending=BAD1 stickers=1"},
                    });

}  // namespace
