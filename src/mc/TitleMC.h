#pragma once

#include "runtime/Clip.h"

class LineAtPop;
class Main;

/// The title screen. It leads to stage select or, while the tutorial is pending, fades into the first stage.
class TitleMC : public runtime::Clip {
 public:
  TitleMC();

  /// Lays the screen out over the first stage's background, if the tutorial is pending.
  void titleTutorialSet();
  void _loop();

 private:
  enum Step { STEP_EMD, STEP_TAIKI, STEP_KESI_DELAY, STEP_DELAY };
  enum class Tap { None, Start, Privacy, Friend };

  void holdUnderAds();
  void serve(Tap tap);
  void start();
  void fadeOut();
  void waitForStage();

  Main& main;
  Clip& _shMC = clip("_shMC");
  Clip& _titleMC = clip("_titleMC");
  Clip& _tutorialTitleMC = clip("_tutorialTitleMC");
  std::shared_ptr<LineAtPop> lineAtPop;
  Step animStat = STEP_TAIKI;
  Tap mouseFlg = Tap::None;
  int delayCnt = 0;
  bool shStopFlg = false;
};
