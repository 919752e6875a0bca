/*
 * Plays the stage DARUMA along scripted routes, either striking the figure directly or knocking a
 * block out in the zoom and fitting it in afterwards. Small functions build the steps from the
 * number of a segment, block or item.
 */
#include "support/Routes.h"

namespace {

// The mallet strikes 50 above where it is carried.
std::string strike(int segment) {
  // The 50 lowers the drop point to make up for that, so the blow lands on the segment named. With
  // -20 instead, the drag to segment 3 hits segment 2 and gives BAD2.
  return "idle; drag 1 _darumaSwipeHitArea" + std::to_string(segment) + "MC 50; finish";
}

const std::string openZoom = "idle; tap 588,52; idle; ";
const std::string closeZoom = "tap _darumaPopMC._dialogMC._closeBtn; idle; ";

// Leaves the zoom open, so closeZoom has to come before fit, which is refused in there.
std::string knockOut(int block) {
  return openZoom + "drag 1 _popDarumaSwipeHitArea" + std::to_string(block) + "MC 50; idle; ";
}

// Item 1 is the mallet, so block 1 is fitted as item 2, block 2 as item 3 and block 3 as item 4.
// Only the last clears the stage.
std::string fit(int item) { return "drag " + std::to_string(item) + " _clearSwipeHitAreaMC; finish"; }

const Routes routes(
    "DARUMA",
    {
        {"Head", strike(1), "ending=BAD1 stickers=2"},
        {"Chest", strike(2), "ending=BAD2 stickers=3"},
        {"Belly", strike(3), "ending=BAD3 stickers=3"},
        {"Shorts", strike(4), "ending=BAD4 stickers=3"},
        {"Legs", strike(5), "ending=BAD5 stickers=3"},
        {"Feet", strike(6), "ending=BAD6 stickers=1"},
        {"Small", knockOut(1) + closeZoom + fit(2), "ending=BAD7 stickers=4"},
        {"Medium", knockOut(2) + closeZoom + fit(3), "ending=BAD8 stickers=5"},
        {"Clear", knockOut(3) + closeZoom + fit(4), "ending=CLEAR1 stickers=6"},
        {"TheMalletStrikesAboveItself", "idle; drag 1 _darumaSwipeHitArea3MC -20; finish", "ending=BAD2 stickers=3"},
        {"TheBlockUnderTheMalletIsStruck", openZoom + "drag 1 320,718; idle; " + closeZoom + fit(4),
         "ending=CLEAR1 stickers=6"},
        {"APartIsRefusedInTheZoomAndOffTheLogo",
         knockOut(3) + "drag 4 _clearSwipeHitAreaMC; " + closeZoom + "drag 4 _darumaSwipeHitArea5MC; " + fit(4),
         "ending=CLEAR1 stickers=6"},
        {"TheMenuIsThereOnlyDuringTheZoom",
         openZoom + "tap _menuBtn; tap MenuPop._closeBtn; wait 24; " + closeZoom + knockOut(3) + closeZoom + fit(4),
         "ending=CLEAR1 stickers=6"},
    });

}  // namespace
