#include <string>
#include <vector>

#include "runtime/Canvas.h"
#include "support/GameTest.h"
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

namespace {

using SNAKETest = GameTest;

bool drawnAt(const runtime::Pixels& with, const runtime::Pixels& without, int x, int y) {
  return with.argb(x, y) != without.argb(x, y);
}

/// The net is judged by the snake's drawn shape: every point well inside the snake of the idle picture takes it, and
/// none well outside, nor on the boy in front of its neck. Checked from below the hearts over its head, down the
/// neck to the first coil.
TEST_F(SNAKETest, TheNetIsTakenWhereTheIdleSnakeIsDrawn) {
  startInStage("SNAKE");
  run("idle; wait 12");
  runtime::DisplayObject& snake = *find("_shNormalMC");
  const runtime::Pixels with = picture();
  snake.setVisible(false);
  const runtime::Pixels without = picture();
  snake.setVisible(true);
  const runtime::DisplayObject& zone = *find("_shHitAreaMC");
  constexpr int EDGE = 4;  // Outlines are soft and the head sways: judge only points this far from an edge.
  std::vector<std::string> refused, taken;
  for (int y = 264; y <= 900; y += 6) {
    for (int x = EDGE; x <= 340; x += 6) {
      int around = 0;
      for (const auto& [dx, dy] : {std::pair{0, 0}, {-EDGE, 0}, {EDGE, 0}, {0, -EDGE}, {0, EDGE}})
        around += drawnAt(with, without, x + dx, y + dy);
      const bool takes = zone.hitTestShape({double(x), double(y)});
      const std::string at = std::to_string(x) + "," + std::to_string(y);
      if (around == 5 && !takes) refused.push_back(at);
      if (around == 0 && takes) taken.push_back(at);
    }
  }
  EXPECT_TRUE(refused.empty()) << refused.size() << " points on the snake refuse the net, first " << refused.front();
  EXPECT_TRUE(taken.empty()) << taken.size() << " points beside the snake take the net, first " << taken.front();
}

}  // namespace
