/*
 * Plays the PEACH stage, whose endings depend on the size of the peach, the glasses and who is
 * given what.
 */
#include "support/Routes.h"

static const std::string MALLET =
    "idle; tap _kusaHitAreaMC; idle; tap _kusaHitAreaMC; drag 1 _himeHitAreaMC; tap _himeHitAreaMC; ";
// Needs the mallet, item 2, which is used on the tree; the big peach is then dragged as item 4. A
// small peach, picked without the mallet, is item 3.
static const std::string BIG_PEACH = MALLET + "drag 2 _peachWoodHitAreaMC; idle; ";
static const std::string SMALL_PEACH = "idle; tap _peachWoodHitAreaMC; ";
static const std::string GLASSES = "idle; tap _meganeHitAreaMC; ";
static const std::string SET_OFF = "drag 4 _shHitAreaMC; tap _shHitAreaMC; finish";

// The number after a drop target shifts the drop. At -200 the river peach leads to BAD4 once the
// glasses are on, but the last river route makes the same drop without them and plays on, as it
// does after the drop at 100 with them. The retry route finishes twice, and the expected summary
// is that of the second play.
static const Routes routes(
    "PEACH",
    {
        {"Unseen", "idle; tap _shHitAreaMC; finish", "ending=BAD1 stickers=1"},
        {"UnseenInTheBigPeach", BIG_PEACH + SET_OFF, "ending=BAD6 stickers=1"},
        {"ARetrySkipsTheOpening",
         "idle; tap _shHitAreaMC; finish; tap _retryBtn; tap _meganeHitAreaMC; idle; tap _shHitAreaMC; finish",
         "ending=BAD2 stickers=2"},
        {"Monster", GLASSES + "tap _shHitAreaMC; finish", "ending=BAD2 stickers=2"},
        {"Dam", MALLET + "drag 2 _shHitAreaMC; finish", "ending=BAD3 stickers=3"},
        {"DamSeenThroughGlasses", GLASSES + MALLET + "drag 2 _shHitAreaMC; finish", "ending=BAD3 stickers=3"},
        {"Snack", SMALL_PEACH + "drag 3 _babaSwipeHitAreaMC; finish", "ending=BAD4 stickers=4"},
        {"SnackFromTheRiver", GLASSES + SMALL_PEACH + "drag 3 _riverSwipeHitAreaMC -200; finish",
         "ending=BAD4 stickers=4"},
        {"Party", BIG_PEACH + "drag 4 _babaSwipeHitAreaMC; finish", "ending=BAD5 stickers=5"},
        {"Clear", BIG_PEACH + GLASSES + SET_OFF, "ending=CLEAR1 stickers=6"},
        {"APeachSheMissesGrowsBack",
         SMALL_PEACH + "drag 3 _riverSwipeHitAreaMC -200; " + GLASSES + SMALL_PEACH +
             "drag 3 _riverSwipeHitAreaMC 100; " + BIG_PEACH + SET_OFF,
         "ending=CLEAR1 stickers=6"},
        {"TheMalletSurvivesABareTreeAndAReturn",
         SMALL_PEACH + MALLET +
             "drag 2 _peachWoodHitAreaMC; drag 2 _himeHitAreaMC; tap _himeHitAreaMC; drag 2 _shHitAreaMC; finish",
         "ending=BAD3 stickers=3"},
    });
