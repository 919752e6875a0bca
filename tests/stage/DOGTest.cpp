/*
 * Plays the stage DOG along scripted routes, most of them ending in a fall, a gift to the dog or a
 * phone call. Numbers are entered key by key through press, and the call fragments build on it and
 * on each other. The phone has to be handed to the hero before any key can be tapped.
 */
#include <initializer_list>
#include <string>

#include "support/Routes.h"

namespace {

// Makes one tap for each key, in order: {7, 10} becomes "tap _button7MC; tap _button10MC; ".
std::string press(std::initializer_list<int> keys) {
  std::string steps;
  for (const int key : keys) steps += "tap _button" + std::to_string(key) + "MC; ";
  return steps;
}

// The first tap yields item 2 and the second item 3, the phone, which is why PHONE contains this
// twice.
const std::string POCKET = "tap _pocketHitAreaMC; idle; ";
const std::string PHONE = POCKET + POCKET + "drag 3 _shSwipeHitAreaMC; wait 12; ";
const std::string PUT_AWAY = "tap _phonePopMC._closeHitAreaMC; idle; ";
const std::string CALL = "tap _shinseiBtn; ";
// The wait lets the wrong number pass before new keys are pressed.
const std::string WRONG = CALL + "wait 20; ";
// Exactly these three keys clear the stage. Two are too few, and a fourth changes nothing.
const std::string OWNER = press({7, 10, 10}) + CALL + "finish";
const std::string DOLL = press({4, 4, 4}) + CALL;
// The first two calls to the doll bring the phone back, and this waits until it is open again. The
// third ends in BAD4, even with a wrong number dialled in between.
const std::string DOLL_TALKS = DOLL + "until _phonePopMC POP_OPEN; wait 12; ";

const Routes routes(
    "DOG", {
               {"Fall", "tap _shFallHitAreaMC; finish", "ending=BAD1 stickers=1"},
               {"FallWithEmptyPocket", POCKET + POCKET + "tap _shFallHitAreaMC; finish", "ending=BAD1 stickers=1"},
               {"Ball", "drag 1 _dogHitAreaMC; finish", "ending=BAD2 stickers=2"},
               {"Snacks", POCKET + "drag 2 _dogHitAreaMC; finish", "ending=BAD3 stickers=3"},
               {"ThirdDollCall", PHONE + DOLL_TALKS + press({11, 4, 4}) + WRONG + DOLL_TALKS + DOLL + "finish",
                "ending=BAD4 stickers=4,5"},
               {"Clear", "tap _dogHitAreaMC; wait 12; tap _kubiwaPopMC._closeHitAreaMC; idle; " + PHONE + OWNER,
                "ending=CLEAR1 stickers=6"},
               {"ClearAfterADollCall", PHONE + DOLL_TALKS + OWNER, "ending=CLEAR1 stickers=4,6"},
               {"AShortNumberIsWrongAndAFourthKeyIgnored",
                PHONE + press({7, 10}) + WRONG + press({7, 10, 10, 4}) + CALL + "finish", "ending=CLEAR1 stickers=6"},
               {"ClosingKeepsTheKeys",
                PHONE + press({7}) + PUT_AWAY + "tap _phoneHitAreaMC; wait 12; " + press({10, 10}) + CALL + "finish",
                "ending=CLEAR1 stickers=6"},
               {"TheHeroHandsThingsBack",
                POCKET + "drag 1 _shSwipeHitAreaMC; idle; drag 2 _shSwipeHitAreaMC; idle; drag 2 _dogHitAreaMC; finish",
                "ending=BAD3 stickers=3"},
               {"TheDogRefusesThePhoneButNotTheBall",
                POCKET + POCKET + "drag 3 _dogHitAreaMC; drag 3 _shSwipeHitAreaMC; wait 12; " + PUT_AWAY +
                    "drag 1 _dogHitAreaMC; finish",
                "ending=BAD2 stickers=2"},
           });

}  // namespace
