/*
 * Plays the SHUJI stage, whose clear ending can be reached with the big paper laid either last or
 * first.
 */
#include "support/Routes.h"

// Item 4 goes to the bucket a second time after item 2 has gone in, and only then is item 5
// dragged. Once the paper is down, the hero is reached through _shStandSwipeHitAreaMC, and there
// item 2 does not end the stage, though on _shSwipeHitAreaMC it gives BAD2.
static const Routes routes(
    "SHUJI",
    {
        {"SmallBrush", "drag 1 _shSwipeHitAreaMC; finish", "ending=BAD1 stickers=1"},
        {"InkJet", "tap _sumiMC; drag 2 _shSwipeHitAreaMC; finish", "ending=BAD2 stickers=2"},
        {"SmallBrushOnBigPaper",
         "tap _mozoshiHitAreaMC; drag 3 _shSwipeHitAreaMC; idle; drag 1 _shStandSwipeHitAreaMC; finish",
         "ending=BAD3 stickers=3"},
        {"PaperLast",
         "tap _lockerHitAreaMC; tap _moppuHitAreaMC; drag 4 _baketsuSwipHitAreaMC; drag 4 _shSwipeHitAreaMC; idle; "
         "tap _sumiMC; drag 2 _baketsuSwipHitAreaMC; idle; drag 4 _baketsuSwipHitAreaMC; idle; "
         "drag 5 _shSwipeHitAreaMC; idle; tap _mozoshiHitAreaMC; drag 3 _yukaSwipHitAreaMC; idle; "
         "drag 5 _shStandSwipeHitAreaMC; finish",
         "ending=CLEAR1 stickers=4"},
        {"PaperFirst",
         "tap _mozoshiHitAreaMC; drag 3 _yukaSwipHitAreaMC; idle; tap _lockerHitAreaMC; tap _moppuHitAreaMC; "
         "drag 4 _shStandSwipeHitAreaMC; idle; tap _sumiMC; drag 2 _shStandSwipeHitAreaMC; "
         "drag 2 _baketsuSwipHitAreaMC; idle; drag 4 _baketsuSwipHitAreaMC; idle; "
         "drag 5 _yukaMozoshiSwipHitAreaMC; finish",
         "ending=CLEAR1 stickers=4"},
    });
