/*
 * Plays the three endings of the MUSIC stage.
 */
#include "support/Routes.h"

// The horn needs only a tap, while the pianica is tapped twice, with an idle between, before item
// 2 can be dragged.
static const Routes routes("MUSIC",
                           {
                               {"Recorder", "drag 1 _shSwipeHitAreaMC; finish", "ending=BAD1 stickers=1"},
                               {"Pianica",
                                "tap _pianikaHitAreaMC; idle; tap _pianikaHitAreaMC; drag 2 _shSwipeHitAreaMC; finish",
                                "ending=BAD2 stickers=2"},
                               {"Clear", "tap _hornMC; finish", "ending=CLEAR1 stickers=3"},
                           });
