#include <string>

#include "support/Routes.h"

namespace {

/// A tap of the driver takes five frames, so the sixth wins.
std::string tugs(int count) {
  std::string steps = "tap _beroHitAreaMC; ";
  for (int tug = 0; tug < count; ++tug) steps += "tap _gageHitAreaMC; ";
  return steps;
}

const Routes routes(
    "SNAKE",
    {
        {"Mouse", "idle; tap _mouseHitAreaMC; finish", "ending=BAD1 stickers=1"},
        {"Snake", "idle; tap _shHitAreaMC; finish", "ending=BAD2 stickers=2"},
        {"NetOnTheSnake", "idle; drag 1 130,330; finish", "ending=BAD3 stickers=3"},
        {"NetOnTheMouse", "idle; drag 1 _mouseHitAreaMC; finish", "ending=BAD3 stickers=3"},
        {"NetOnTheTipOfTheTail", "idle; drag 1 530,372; finish", "ending=BAD3 stickers=3"},
        {"Clear", "idle; " + tugs(6) + "finish", "ending=CLEAR1 stickers=4"},
        {"NetBesideTheSnakeIsRefused", "idle; drag 1 280,520; wait 20; tap _mouseHitAreaMC; finish",
         "ending=BAD1 stickers=1"},
        {"TapsAreLostInTheOpeningAndInATug",
         "tap _mouseHitAreaMC; idle; " + tugs(1) + "tap _mouseHitAreaMC; idle; tap _shHitAreaMC; finish",
         "ending=BAD2 stickers=2"},
        {"ALostTugLeavesNothingForTheNext",
         "idle; " + tugs(5) + "idle; " + tugs(5) + "idle; tap _mouseHitAreaMC; finish", "ending=BAD1 stickers=1"},
    });

}  // namespace
