/*
 * Plays the KESHIGOMU stage, including both sides of its time limit.
 */
#include "support/Routes.h"

// After the opening, a tap following 716 frames clears and one following 717 is too late. The
// popup route waits 900, beyond that limit, and still clears, so the clock must stand still
// meanwhile.
static const Routes routes(
    "KESHIGOMU",
    {
        {"Textbook", "idle; tap _bookMC; drag 1 _shSwipeHitAreaMC; finish", "ending=BAD1 stickers=1"},
        {"TimeOut", "finish", "ending=BAD2 stickers=2"},
        {"Clear", "idle; tap _fudebakoHitAreaMC; finish", "ending=CLEAR1 stickers=3"},
        {"TheClockWaitsUnderAPopup", "idle; tap _bookMC; wait 900; idle; tap _fudebakoHitAreaMC; finish",
         "ending=CLEAR1 stickers=3"},
        {"ATapOnTheLastFrameButOneIsInTime", "idle; wait 716; tap _fudebakoHitAreaMC; finish",
         "ending=CLEAR1 stickers=3"},
        {"ATapOnTheTimeOutFrameIsTooLate", "idle; wait 717; tap _fudebakoHitAreaMC; finish", "ending=BAD2 stickers=2"},
    });
