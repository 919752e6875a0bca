#pragma once

#include "runtime/Clip.h"

class Main;

/// The signboard that shows a row's number and then its title before the play begins.
class CutIn {
 public:
  enum class Event { None, TitleShown, Ended };

  CutIn(Main& main, runtime::Clip& cutInMC, int row);

  void skip();
  bool isPlaying() const { return cutInFlg != Step::Done; }
  /// One frame.
  Event loop();

 private:
  enum class Step { Done, Waiting, Playing, Holding, Fading };

  void rewind();
  void enter(Step step);

  Main& main;
  runtime::Clip& cutInMC;
  Step cutInFlg = Step::Waiting;
  int delayCnt = 0;
};
