#pragma once

#include "lib/MyMove.h"
#include "runtime/Clip.h"

class Main;
class STAGE_BASE;

/// Slides a stage between its screen-sized tiles, and shows the arrows and the start button that fit the tile in view.
class Tiles {
 public:
  /// Moves the scene's start button into the stage, and the stage to its first tile.
  Tiles(Main& main, runtime::Clip& scene, STAGE_BASE& stage, int row);

  int tileNo() const { return tileNowNo; }
  /// The top left of the current tile, in the stage's coordinates.
  runtime::Point tileCorner() const { return corner(tileNowNo, isUpDown); }
  bool isSliding() const { return slide.isMoving(); }
  bool hasStartButton() const { return isStartBtn > 0; }

  /// `step` is +1 or -1. A scroll past either end is ignored.
  void scrollSideways(int step) { scroll(step, false); }
  void scrollVertically(int step) { scroll(step, true); }
  /// One frame of the slide, if one runs.
  void tileMove();
  /// Asks the stage to start; if it does, arrows and start button are gone for good.
  void pressStart();
  /// Shows the arrows that lead somewhere.
  void moveBtnVisibleCheck();
  /// Serves the stage's request to hide or show them.
  void moveBtnCheck();

 private:
  static runtime::Point corner(int tile, bool stacked);
  void scroll(int step, bool stacked);
  void hideArrows();

  Main& main;
  STAGE_BASE& stage;
  runtime::Clip &leftBtn, &rightBtn, &upBtn, &downBtn, &startBtn;
  const std::string stageTag;
  const int tileMax, TILE_STANDARD_NO;
  /// The tile that carries the start button, or 0.
  const int isStartBtn;
  const bool isMoveBtn, isUpDown;
  int tileNowNo;
  /// The stage has accepted the start button.
  bool endFlg = false;
  MyMove slide;
};
