#pragma once

#include "runtime/Clip.h"

class Main;

/// The frame that stands for one stage row on a select page. Its page calls the look operations only while it is in
/// use.
class WakuBaseMC : public runtime::Clip {
 public:
  /// One step of the unlock animation's swell.
  void _loop();
  /// Fills the frame. A row beyond the table takes it out of use.
  virtual void changeStage(int row);
  /// The idle, not-selected look.
  void animStop();
  virtual void selectStage();
  void newMarkAnimPlay();
  void newMarkAnimStop() { _newMarkMC.gotoAndStop(1); }
  void clearMarkAnimPlay() { _clearMarkMC.gotoAndPlay(2); }
  /// Shows the finished stamp.
  void clearMarkAnimStop();
  /// Polled each frame while the stamp plays; it sounds the stamp too.
  bool checkClearMartAnimEnd();
  void kaihoAnimStart();
  bool checkKaihoMarkAnimEnd() const { return useFlg && !kaihoAnimFlg; }
  void scaleChange(double scale = 1) { setScale(scale); }

  bool getUseFlg() const { return useFlg; }
  int getStageNo() const { return stageNo; }
  /// Whether the row is open for play.
  bool getIsTouch() const;
  /// Whether a point of the screen lies on the card; stamps and lights that stick out do not count.
  bool isPressedAt(runtime::Point point) const { return _haikeiMC.hitTestPoint(point); }

 protected:
  explicit WakuBaseMC(std::string_view symbol);

  virtual void notSelectStage();

  Main& main;
  Clip& _dialogMC = clip("_dialogMC");
  Clip& _haikeiMC = _dialogMC.clip("_haikeiMC");
  Clip& _stageNoMC = _dialogMC.clip("_stageNoMC");

 private:
  static constexpr int SEAL_STAGE_MAX = 9;

  void showLook(bool selected);
  void setStageNo();
  Clip& sealCheck(int k) const { return _dialogMC.clip("_sealCheck" + std::to_string(k) + "MC"); }

  Clip& _stageSamuneMC = _dialogMC.clip("_stageSamuneMC");
  Clip& _newMarkMC = _dialogMC.clip("_newMarkMC");
  Clip& _clearMarkMC = _dialogMC.clip("_clearMarkMC");
  Clip& _kaihoAnimMC = _dialogMC.clip("_kaihoAnimMC");
  Clip& _kaihoHikariMC = _dialogMC.clip("_kaihoHikariMC");
  int stageNo = 0;
  bool useFlg = true, kaihoAnimFlg = false, isBonus = false;
};
