/*
 * Lists the ways through one stage as rows of a name, a script of steps, and the ending and
 * stickers the script must lead to. The scripts share three fragments, joined in different orders
 * to show which order of giving leads where. The fragments are built at start-up in order of
 * declaration, so they must stay above the table that joins them.
 */
#include "support/Routes.h"

static const std::string takeBook = "tap _doorHitAreaMC; idle; tap _bookHitAreaMC; idle; ";
static const std::string giveBook = takeBook + "drag 1 _shSwipHitAreaMC; idle; ";
// Unlike the two book fragments, this one ends on the drag without an idle. A row that taps
// afterwards adds its own, as ClassmateWithPedestalOnly does.
static const std::string givePedestal = "tap _sekizoHitAreaMC; idle; tap _daizaHitAreaMC; drag 3 _shSwipHitAreaMC; ";

static const Routes routes(
    "SKETCH",
    {
        {"Heroine", "tap _heroinHitAreaMC; finish", "ending=BAD1 stickers=1"},
        {"HeroineWithBook", giveBook + "tap _heroinHitAreaMC; finish", "ending=BAD2 stickers=1"},
        {"ClassmateWithPedestalOnly", givePedestal + "idle; tap _yokyaHitAreaMC; finish", "ending=BAD3 stickers=2"},
        {"ClassmateWithBook", giveBook + "tap _yokyaHitAreaMC; finish", "ending=BAD4 stickers=2"},
        {"Brush", "tap _fudeHitAreaMC; drag 2 _shSwipHitAreaMC; finish", "ending=BAD5 stickers=3"},
        {"BookThenPedestal", giveBook + givePedestal + "finish", "ending=CLEAR1 stickers=5"},
        {"PedestalThenBook", givePedestal + takeBook + "drag 1 _shSwipHitAreaMC; finish", "ending=CLEAR1 stickers=5"},
        {"TheSecondBlushPlaysInFull",
         "tap _clothHitAreaMC; idle; wait 30; tap _clothHitAreaMC; wait 36; tap _heroinHitAreaMC; idle; "
         "tap _yokyaHitAreaMC; finish",
         "ending=BAD3 stickers=2,4"},
        {"ATapOnTheFallenBustIsNotOneOnTheGirl",
         "tap _sekizoHitAreaMC; idle; tap 160,735; wait 30; idle; tap _daizaHitAreaMC; drag 3 _shSwipHitAreaMC; " +
             takeBook + "drag 1 _shSwipHitAreaMC; finish",
         "ending=CLEAR1 stickers=5"},
        {"TheDoorShutsAndOpensAgain",
         "tap _doorHitAreaMC; idle; tap _doorHitAreaMC; idle; " + giveBook + "tap _heroinHitAreaMC; finish",
         "ending=BAD2 stickers=1"},
    });
