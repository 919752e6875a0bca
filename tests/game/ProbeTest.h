#pragma once

#include <string>
#include <vector>

#include "GameScene.h"
#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"
#include "support/GameTest.h"

/// A stage without a puzzle: the test raises its requests, and it notes what the scene does to it.
class ProbeStage : public STAGE_BASE {
 public:
  explicit ProbeStage(const std::string& tag) : STAGE_BASE(tag) { idling("_clockMC"); }

  using STAGE_BASE::awardSticker;
  /// The hooks called so far, as "drop 2" or "got 1".
  std::vector<std::string> heard;
  runtime::Point lastDrop;
  int loops = 0;
  bool accepts = true;
  /// An item to hand over in return for the next one accepted.
  int exchange = 0;

  bool hitCheck(const ItemMC& item) override;
  bool goToStartGame() override { return accepts; }
  void moveTileEnd() override { note("tile", tileNowNo); }
  void callBackItemGet(int itemNo) override { note("got", itemNo); }
  void callBackContinuePop() override;
  void cameraCallBackFunction(int tile) override { note("photo", tile); }
  void openEndCameraProces() override { heard.emplace_back("photo shown"); }

 private:
  void runStep() override { ++loops; }
  void note(const std::string& hook, int value) { heard.push_back(hook + " " + std::to_string(value)); }
};

/// Tests the game scene by itself, with a ProbeStage and plain art standing in for the stage of one row.
class ProbeTest : public GameTest {
 protected:
  ~ProbeTest() override;

  /// Before the game starts.
  void standInFor(const std::string& tag);
  /// Stands in, starts the game there and waits for the header.
  void startProbe(const std::string& tag);
  GameScene& scene();
  ProbeStage& probe();
  /// Gives the items without popups and waits for the bar.
  void hold(const std::vector<int>& items);
  /// Ends the play and waits for the result screen's buttons.
  void endWith(const std::string& tag);
  std::string textOf(const std::string& name);
  int frameOf(const std::string& name);

 private:
  std::map<std::string, runtime::ClipFactory, std::less<>> realClasses = runtime::clipClasses();
};
