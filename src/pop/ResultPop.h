#pragma once

#include <string>
#include <vector>

#include "lib/MyMove.h"
#include "pop/BasePop.h"

class LineAtPop;
class StageResultBase;
class StickerPop;

/// The result screen: the ending's picture, a bonus game's score and trophy, the stickers won, and the ways on. It is
/// never closed; it goes with the game scene.
class ResultPop : public BasePop {
 public:
  /// The values of `openFlg`. The sticker's number is added to OPEN_STICKER_SHARE.
  enum Request { OPEN_HINTS = 1, OPEN_STAGE_SHARE, OPEN_STICKER_SHARE = 100 };

  ResultPop();

  /// Builds the screen, hidden, for "CLEAR1", "BAD2" or the like. Throws ArtError if the ending has no picture.
  void _set(const std::string& endTag);
  void _open();
  void _loop();
  /// Brings the advertisement back when a popup over the screen has closed.
  void closeCallBack();
  void _remove() override;

  /// The sticker numbers won in this play, ascending.
  const std::vector<int>& stickers() const { return resultStickerArr; }

  /// 1 from _open() on.
  int resultStartFlg = 0;

 private:
  enum class Step { Live, Intro, Title, ButtonDelay };
  /// A prize that slides in from the right once the title has played.
  struct Prize {
    runtime::Clip* clip = nullptr;
    MyMove move;
  };

  void setUpClear(int number);
  void setUpBad(int number);
  void setUpScore();
  void setUpTrophy();
  void setUpStickers();
  bool nextIsLocked() const;
  runtime::Clip& hiddenPart(std::string_view name);
  void startTitle();
  void startPrizes();
  void act(int code);

  StickerPop& stickerPop;
  std::shared_ptr<LineAtPop> lineAtPop;
  std::shared_ptr<StageResultBase> layout;
  std::shared_ptr<runtime::Clip> illustration;
  runtime::Clip* titleMC = nullptr;
  Prize trophy, stickerFrame;

  int row = 0;
  std::string stageTag;
  bool isBonus = false, isClear = false;
  Step animStat = Step::Intro;
  int delayCnt = 0;
  int BUTTON_DELAY_MAX;
  std::vector<int> resultStickerArr;
};
