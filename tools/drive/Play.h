#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/Clip.h"

class GameScene;
class Main;

namespace drive {

/// What can be seen of the running game scene. It only reads, and is good until the next frame.
class Play {
 public:
  /// Nothing unless a game scene has started and is not being left.
  static std::optional<Play> of(Main& main);
  /// Empty until the stage has ended. The scene is a game scene, in any part of its life.
  static std::string endTagOf(const runtime::Clip& scene);

  runtime::Clip& scene() const;
  bool inCutIn() const;
  bool sliding() const;
  /// In its idle step, with no cut-in, slide or item popup.
  bool idle() const;
  bool resultOpen() const;
  /// The item-got popup while it is open, and its close button; else null.
  runtime::DisplayObject* itemPopup() const;
  runtime::DisplayObject* itemPopupButton() const;
  /// The slot that holds the item while the bar is fully raised, else null.
  runtime::DisplayObject* slotOf(int item) const;
  /// The numbers of the items in the bar, raised or not, from its left.
  std::vector<int> itemsInBar() const;
  bool inStage(const runtime::DisplayObject& object) const;
  /// The tile (from 1) that the middle of something in the stage lies on; 0 if it lies on none or is not in the stage.
  int tileOf(const runtime::DisplayObject& object) const;
  int tile() const;
  /// The arrow that leads towards the tile, shown or not.
  runtime::DisplayObject& arrowTowards(int target) const;

 private:
  Play(Main& main, GameScene& game) : main(&main), game(&game) {}
  bool stacked() const;

  Main* main;
  GameScene* game;
};

}  // namespace drive
