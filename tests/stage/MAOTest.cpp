/*
 * Plays the MAO stage by combining fragments for the horn, the stowaway, the sheet music and the
 * treasure.
 */
#include "support/Routes.h"

static const std::string HORN = "idle; tap _hornHitAreaMC; ", SHY = "idle; tap _shyHitAreaMC; ";
static const std::string SHEET =
    SHY + "idle; tap _mekuriHitAreaMC; idle; tap _gakufuHitAreaMC; drag 2 _shSwipeHitAreaMC; ";
// Used both with and without SHEET before it: the same drag of item 1 gives CLEAR1 after the sheet
// and BAD3 otherwise.
static const std::string PLAY = "drag 1 _shSwipeHitAreaMC; finish";
// The treasure is item 3 whether it is taken first or after the horn and the stowaway, so the
// numbers do not follow the order of collecting.
static const std::string BRIBE = "idle; tap _takaraMC; drag 3 _shSwipeHitAreaMC; finish";

static const Routes routes("MAO",
                           {
                               {"Provoked", "idle; tap _boysHitAreaMC; finish", "ending=BAD1 stickers=1"},
                               {"ProvokedAfterAScroll", SHY + "idle; tap _leftBtn; tap _boysHitAreaMC; finish",
                                "ending=BAD1 stickers=1"},
                               {"Treasure", BRIBE, "ending=BAD2 stickers=2"},
                               {"TreasureWithAStowaway", HORN + SHY + BRIBE, "ending=BAD2 stickers=2"},
                               {"WrongTune", HORN + PLAY, "ending=BAD3 stickers=3"},
                               {"WrongTuneWithAStowaway", SHY + HORN + PLAY, "ending=BAD3 stickers=3"},
                               {"Clear", SHEET + HORN + PLAY, "ending=CLEAR1 stickers=4"},
                               {"AnEarlyTapOnTheCapeSpoilsNothing",
                                "idle; tap _mekuriHitAreaMC; " + HORN + SHEET + PLAY, "ending=CLEAR1 stickers=4"},
                           });
