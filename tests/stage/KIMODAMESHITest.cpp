/*
 * Plays the KIMODAMESHI stage with fragments for the window, the test and the two gifts, which are
 * joined in different orders.
 */
#include <string>

#include "support/Routes.h"

namespace {

const std::string ZOOM = "tap _kakudaiOpenHitAreaMC; wait 12; ";
const std::string UNZOOM = "idle; tap _closeHitAreaMC; wait 12; ";
const std::string LEFT = "tap _windowLeftHitAreaMC; idle; ";
const std::string RIGHT = "tap _windowRightHitAreaMC; idle; ";
// Opens and closes the enlarged view by itself, so the view is closed again before item 1 is
// dragged. HEADPHONES later opens it a second time.
const std::string SOLVE = ZOOM + "tap _testHitAreaMC; " + UNZOOM + "drag 1 _meganeSwipeHitAreaMC; ";
const std::string BULB = "tap _lightHitAreaMC; drag 3 _shSwipeHitAreaMC; ";
const std::string HEADPHONES = "tap _testFillHitAreaMC; " + ZOOM +
                               "drag 2 _yokyaHitAreaMC; idle; tap _yokyaHitAreaMC; " + UNZOOM +
                               "drag 4 _shSwipeHitAreaMC; ";
const std::string ENTER = "tap _doorHitAreaMC; finish";

// Headphones alone end like going in with nothing, the bulb alone gives BAD2, and both clear.
// EveryMoveOfTheGlass taps left four times and right three, one left more, just as the single LEFT
// elsewhere.
const Routes routes(
    "KIMODAMESHI",
    {
        {"InTheDark", "idle; " + ENTER, "ending=BAD1 stickers=1"},
        {"HeadphonesAlone", "idle; " + LEFT + SOLVE + HEADPHONES + ENTER, "ending=BAD1 stickers=1"},
        {"BulbAlone", "idle; " + LEFT + SOLVE + BULB + ENTER, "ending=BAD2 stickers=2"},
        {"Clear", "idle; " + LEFT + SOLVE + BULB + HEADPHONES + ENTER, "ending=CLEAR1 stickers=3"},
        {"EveryMoveOfTheGlass", "idle; " + RIGHT + RIGHT + LEFT + LEFT + LEFT + RIGHT + LEFT + SOLVE + BULB + ENTER,
         "ending=BAD2 stickers=2"},
        {"TheTestIsSolvedWhileTheGlassMoves",
         "idle; " + LEFT + SOLVE + RIGHT + LEFT + RIGHT + LEFT + BULB + HEADPHONES + ENTER, "ending=CLEAR1 stickers=3"},
    });

}  // namespace
