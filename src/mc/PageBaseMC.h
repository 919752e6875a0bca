#pragma once

#include <vector>

#include "runtime/Clip.h"

class Main;
class WakuBaseMC;

/// One page of stage select. It catches the taps on its stage frames, keeps which one is selected, and runs their
/// stamps and unlock animations when the scene asks. Its slots count from 1.
class PageBaseMC : public runtime::Clip {
 public:
  /// Fills the frames with the rows of that page.
  virtual void setWaku(int pageNo) = 0;
  /// The page slides away. After an arrow, touches wait until it is shown again.
  void wakuAnimSet(bool byArrow);
  /// The page is shown: its finished stamps and NEW marks appear.
  void animEnd();
  /// Starts the stamps of rows cleared since the last visit; true if there are any.
  virtual bool clearTaikiCheck();
  /// Starts the unlock animations of newly opened rows; true if there are any.
  bool kaihoTaikiCheck();
  void _loop();
  /// Returns every frame to its idle look, and makes `slot` (0 for none) the one that a tap starts.
  void wakuAllStop(int slot = 0);
  void wakuSelectAnim(int slot);

  bool selectSceneClearTaikiFlg() const { return selectSceneClearTaikiNo > 0; }
  bool selectSceneKaihoTaikiFlg() const { return selectSceneKaihoTaikiNo > 0; }

  /// The row confirmed for play. The scene resets it to 0.
  int touchNo = 0;
  /// This page has taken the selection. The scene resets it, and the other pages.
  bool touchUpFlg = false;

 protected:
  PageBaseMC(std::string_view symbol, std::initializer_list<const char*> frameNames);

  WakuBaseMC& waku(int slot) const { return *WAKU_ARR.at(slot - 1); }
  int stateOf(int slot) const;
  /// Whether the slot may take the selected look.
  virtual bool canSelect(int slot) const;

  Main& main;

 private:
  enum class Touch { None, Pressed, Released, Left };

  std::vector<int> slotsInUse() const;
  void stepUnlocks();
  void serveTouch();
  void touchCheck();
  void touchKakutei();
  int releasePressed();

  std::vector<WakuBaseMC*> WAKU_ARR;
  Touch touchFlg = Touch::None;
  runtime::Point touchPos;
  /// A press that came since the last frame; its release may have overwritten it in `touchFlg`.
  bool freshPress = false;
  bool slidAway = false;
  int touchStock = 0;  ///< The slot being pressed.
  int touchOld = 0;    ///< The selected slot.
  int firstKaihoNo = 0;
  /// The slots that are polled for the end of the stamps and of the unlock animations.
  int selectSceneClearTaikiNo = 0, selectSceneKaihoTaikiNo = 0;
};
