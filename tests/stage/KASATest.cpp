#include "support/Routes.h"

// The number after drag picks the item. Item 4 can be dragged only once the leaf has been tapped,
// so that tap must stay before the last drag.
static const std::string GROW_AND_GIVE_LEAF =
    "drag 1 _hachiueHitAreaMC; idle; tap _hachiueHitAreaMC; drag 3 _shSwipHitAreaMC; drag 3 _leafSwipeHitAreaMC; "
    "tap _leafHitAreaMC; drag 4 _shSwipHitAreaMC; finish";

// The two Poke routes try item 1 on the leaf with one precondition left out, first the open door,
// then the moved stand. The first then supplies it and still clears; the second taps the leaf
// without repeating the drag and gets BAD3.
static const Routes routes(
    "KASA",
    {
        {"Umbrella", "tap _kasaHitAreaMC; drag 1 _shSwipHitAreaMC; finish", "ending=BAD1 stickers=1"},
        {"Raincoat", "tap _tobiraHitAreaMC; tap _kappaHitAreaMC; drag 2 _shSwipHitAreaMC; finish",
         "ending=BAD2 stickers=2"},
        {"Frog", "tap _kasaokiHitAreaMC; tap _hachiueHitAreaMC; finish", "ending=BAD3 stickers=3"},
        {"Clear", "tap _kasaHitAreaMC; tap _tobiraHitAreaMC; tap _kasaokiHitAreaMC; idle; " + GROW_AND_GIVE_LEAF,
         "ending=CLEAR1 stickers=4"},
        {"ThePokeNeedsTheOpenDoor",
         "tap _kasaHitAreaMC; tap _kasaokiHitAreaMC; idle; drag 1 _hachiueHitAreaMC; idle; tap _tobiraHitAreaMC; " +
             GROW_AND_GIVE_LEAF,
         "ending=CLEAR1 stickers=4"},
        {"ThePokeNeedsTheStandMoved",
         "tap _kasaHitAreaMC; tap _tobiraHitAreaMC; drag 1 _hachiueHitAreaMC; idle; tap _kasaokiHitAreaMC; "
         "tap _hachiueHitAreaMC; finish",
         "ending=BAD3 stickers=3"},
    });
