/*
 * Scripts three frames of the cover's timeline and switches its inner clip with the loading state.
 */
#include "lib/Loading.h"

#include "Main.h"

Loading::Loading() : BaseLoading("Loading") {
  constexpr double PARKED_X = -3000;
  setup(clip("_in"));
  addFrameScript(Parked, [this] {
    stop();
    hide();
    setX(PARKED_X);
  });
  // Undoes the parking, which had hidden the cover and moved it to x = -3000. There is no stop()
  // here, so the timeline runs on.
  addFrameScript(Closing, [this] {
    show();
    setPosition(Main::stageWidth / 2.0, Main::stageHeight / 2.0);
  });
  addFrameScript(Open, [this] {
    stop();
    removeFromParent();
  });
}

void Loading::changeToLoading() {
  BaseLoading::changeToLoading();
  _on.hide();
  _on.stop();
}

void Loading::changeToPreInter() {
  BaseLoading::changeToPreInter();
  _on.show();
  _on.gotoAndPlay(1);
}
