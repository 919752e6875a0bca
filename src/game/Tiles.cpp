/*
 * Moves a stage tile by tile and keeps the buttons in step with it. The stage is shifted by the
 * negative corner of the tile, so tile 2 of a sideways stage puts it at x = -640. A scroll hides
 * the arrows and sets up the slide; tileMove() runs it frame by frame and, once it ends, brings
 * the fitting arrows back and informs the stage. After an accepted start, endFlg stops the buttons
 * from being shown again.
 */
#include "game/Tiles.h"

#include <utility>

#include "Main.h"
#include "Tables.h"
#include "lib/SoundMaster.h"
#include "stage/STAGE_BASE.h"

using runtime::Point;

namespace {

constexpr double TILE_PITCH_X = 640, TILE_PITCH_Y = 1420;
constexpr double TILE_MOVE_SPEED = 0.6;
constexpr Point LONG_UP_ARROW{226, 169};

}  // namespace

Tiles::Tiles(Main& main, runtime::Clip& scene, STAGE_BASE& stage, int row)
    : main(main),
      stage(stage),
      leftBtn(scene.clip("_leftBtn")),
      rightBtn(scene.clip("_rightBtn")),
      upBtn(scene.clip("_upBtn")),
      downBtn(scene.clip("_downBtn")),
      startBtn(scene.clip("_startBtn")),
      stageTag(main._tables->getStageTag(row)),
      tileMax(main._tables->getStageTile(row)),
      TILE_STANDARD_NO(main._tables->getStageTileStandard(row)),
      isStartBtn(main._tables->getStageIsStartBtn(row)),
      isMoveBtn(main._tables->getStageIsMoveBtn(row)),
      isUpDown(main._tables->getStageIsUpDownBtn(row) > 0),
      tileNowNo(TILE_STANDARD_NO) {
  stage.addChild(startBtn);
  stage.swapStartBtn();
  stage.setTileNo(tileNowNo);
  if (isUpDown) stage.setUpDownBtn(upBtn, downBtn);
  if (tileMax > 1 && tileNowNo > 1) stage.setPosition(Point{} - tileCorner());

  hideArrows();
  if (stageTag == "LONG") {
    upBtn.setPosition(LONG_UP_ARROW);
    downBtn.setX(LONG_UP_ARROW.x);
  }
  startBtn.setVisible(hasStartButton());
  // The button is a child of the stage by now, so the offset is in stage coordinates: tile 3 of a
  // stacked stage adds 2 * 1420 = 2840 to y.
  if (hasStartButton()) startBtn.setPosition(startBtn.position() + corner(isStartBtn, isUpDown));
}

Point Tiles::corner(int tile, bool stacked) {
  return (stacked ? Point{0, TILE_PITCH_Y} : Point{TILE_PITCH_X, 0}) * (tile - 1);
}

void Tiles::scroll(int step, bool stacked) {
  const int target = tileNowNo + step;
  if (target < 1 || target > tileMax) return;
  slide.moveSet(stage, Point{} - corner(tileNowNo, stacked), Point{} - corner(target, stacked), TILE_MOVE_SPEED);
  // Set as the slide begins, so tileNo() and tileCorner() already name the target while the stage
  // is moving.
  tileNowNo = target;
  stage.changeTileMoveFlg(1);
  stage.setTileNo(target);
  hideArrows();
}

void Tiles::tileMove() {
  if (!slide.play_loop()) return;
  moveBtnVisibleCheck();
  stage.changeTileMoveFlg(0);
  stage.moveTileEnd();
}

void Tiles::pressStart() {
  endFlg = stage.goToStartGame();
  if (!endFlg) return;
  main.soundMaster->playSE("SE_START_BTN");
  // endFlg is already true, so this takes the start button away as well.
  hideArrows();
}

void Tiles::moveBtnVisibleCheck() {
  if (endFlg) return;
  const bool onFirstTile = tileNowNo == TILE_STANDARD_NO;
  if (hasStartButton() && onFirstTile) startBtn.show();
  const bool back = tileNowNo > 1, forward = tileNowNo < tileMax;
  // RUN shows no way back from its standard tile, even if a tile lies before it.
  leftBtn.setVisible(isMoveBtn && back && !(stageTag == "RUN" && onFirstTile));
  rightBtn.setVisible(isMoveBtn && forward);
  upBtn.setVisible(isUpDown && back);
  downBtn.setVisible(isUpDown && forward);
}

void Tiles::hideArrows() {
  for (runtime::Clip* arrow : {&leftBtn, &rightBtn, &upBtn, &downBtn}) arrow->hide();
  if (endFlg) startBtn.hide();
}

void Tiles::moveBtnCheck() {
  using enum STAGE_BASE::ArrowRequest;
  // Taking the request clears it, so it is served once.
  const int request = std::exchange(stage.moveBtnCheckFlg, 0);
  if (request == HIDE_ARROWS || request == HIDE_ARROWS_AND_START) hideArrows();
  if (request == HIDE_ARROWS_AND_START) startBtn.hide();
  if (request == SHOW_ARROWS) moveBtnVisibleCheck();
}
