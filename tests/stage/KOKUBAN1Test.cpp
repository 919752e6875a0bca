#include "support/Routes.h"

static const Routes routes(
    "KOKUBAN1",
    {
        {"Clear", "idle; tap _kokubankeshiHitAreaMC; tap _doorHitAreaMC; idle; drag 1 _shSwipeHitAreaMC; finish",
         "ending=CLEAR1 stickers=1"},
        {"TheEraserIsRefusedBeforeHeIsInAndCanBeGivenBack",
         "idle; tap _kokubankeshiHitAreaMC; drag 1 _shSwipeHitAreaMC; drag 1 _heroinTaiki2MC; tap _doorHitAreaMC; "
         "idle; "
         "tap _kokubankeshiHitAreaMC; drag 1 _shSwipeHitAreaMC; finish",
         "ending=CLEAR1 stickers=1"},
    });
