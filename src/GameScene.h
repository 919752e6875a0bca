#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lib/MyMove.h"
#include "runtime/Clip.h"
#include "runtime/Image.h"
#include "runtime/Timer.h"
#include "system/IFScene.h"

class CameraPop;
class ContinuePop;
class CutIn;
class HintPop;
class ItemBar;
class ItemGetPop;
class ItemMC;
class Main;
class MenuPop;
class ResultPop;
class Ripples;
class SharePop;
class STAGE_BASE;
class StageSharePop;
class Tiles;

/// Hosts the stage of the selected row: runs it once a frame, serves the requests it leaves in its public fields, and
/// surrounds it with the cut-in, the header, the arrows, the item bar, the popups and the result screen.
class GameScene : public runtime::Clip, public IFScene {
 public:
  GameScene();
  ~GameScene() override;

  void _start() override;
  void _remove() override;
  void _delete() override;
  void _chudan() override;
  void _active() override;

  // What can be seen of the play. All may be asked at any time.
  /// Null until the scene has started.
  const STAGE_BASE* stage() const { return gameMC.get(); }
  bool isCutInPlaying() const;
  /// The tile in view or being slid to, from 1.
  int tileNo() const;
  bool isSliding() const;
  /// The numbers of the items in the bar's slots, from the left.
  std::vector<int> itemsInBar() const;
  /// The slot that shows the item, or null.
  const ItemMC* slotOfItem(int itemNo) const;
  /// The bar is fully up and its items can be picked.
  bool isBarRaised() const;
  bool isItemPopOpen() const;
  bool isResultOpen() const;
  /// "CLEAR1", "BAD2" or the like once the play has ended, else empty.
  const std::string& endTag() const { return gameEndTag; }
  /// The sticker numbers on the result screen.
  std::vector<int> stickersWon() const;

 private:
  enum class Button { None, Sound, Menu, Camera, Right, Left, Start, Down, Up };

  /// The pictures of the stage's endings and stickers are read one a frame, in the cut-in or the first frames of play:
  /// read when the result opens, they would cost that frame.
  void queueEndingArt();
  void readEndingArt(size_t most);
  void startHeader();
  void startTileButtons();
  void startPointerTracking();
  void addButton(runtime::Clip& button, Button code, bool silent = false);

  void play_loop();
  void cutInLoop();
  void pauseForSystem();
  void headerLoop();
  bool popupLoop();
  void resultLoop();
  bool menuLoop();
  Button takeScrollRequest();
  void serveStageRequests();
  void serveButton(Button code);

  void giveItem(int itemNo, bool withPopup);
  void offerContinue();
  void endPlay(const std::string& tag);
  void toggleSound();
  void openMenu();
  void openHints();
  void openCamera();
  void openStageShare();
  void openStickerShare(int stickerNo);
  runtime::ImagePtr snapshot() const;
  /// Makes the popup on first need and puts it on top.
  template <typename Popup>
  Popup& raise(std::shared_ptr<Popup>& popup);

  Main& main;
  runtime::Clip& headerMC = clip("_headerMC");
  runtime::Clip& soundBtn = clip("_headerMC._soundBtn");
  runtime::Clip& menuBtn = clip("_headerMC._menuBtn");
  runtime::Clip& cameraBtn = clip("_cameraBtn");
  runtime::Clip& startBtn = clip("_startBtn");
  /// How far the visible area reaches above the design's top.
  const int saHeight;

  int stageSelectNo = 0;
  std::string stageTag;
  std::string gameEndTag;
  std::shared_ptr<STAGE_BASE> gameMC;
  std::unique_ptr<CutIn> cutIn;
  std::deque<std::function<void()>> endingArt;
  std::unique_ptr<Tiles> tiles;
  std::unique_ptr<ItemBar> itemBar;
  std::unique_ptr<Ripples> ripples;

  std::shared_ptr<MenuPop> menuPop;
  std::shared_ptr<HintPop> hintPop;
  std::shared_ptr<ItemGetPop> itemGetPop;
  std::shared_ptr<ContinuePop> continuePop;
  std::shared_ptr<CameraPop> cameraPop;
  std::shared_ptr<StageSharePop> stageSharePop;
  std::shared_ptr<SharePop> sharePop;
  std::shared_ptr<ResultPop> resultPop;

  runtime::FrameLoop loop;
  runtime::Point headerShownPos, headerHiddenPos;
  MyMove headerMove;
  Button btnFlg = Button::None;
  bool systemStopFlg = false;
  bool leaving = false;
  /// Frames since the play ended, until the result screen opens; 0 when not counting.
  int endDelayFlg = 0;
};
