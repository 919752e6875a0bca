#pragma once

#include <functional>

#include "runtime/Clip.h"
#include "runtime/Timer.h"

/// A cover whose state is its frame: it closes over frames 2 to 10, is held on 11 and opens from there to 18.
class BaseLoading : public runtime::Clip {
 public:
  bool isShown() const { return parent() != nullptr; }
  bool isFadingOut() const { return currentFrame() < Covered; }
  bool isFinishedFadeIn() const { return currentFrame() == Open; }

  void startFadeOut();
  void keepFadeOut() { gotoAndStop(Held); }
  /// The callback runs once the cover is open.
  void startFadeIn(std::function<void()> callback = nullptr);

  virtual void changeToLoading();
  virtual void changeToPreInter();

 protected:
  enum Frame { Parked = 1, Closing = 2, Covered = 10, Held = 11, Open = 18 };

  using Clip::Clip;
  /// Names the clip whose two frames are the loading face and the face shown before an interstitial.
  void setup(runtime::Clip& innerMc) { inner = &innerMc; }

 private:
  runtime::Clip* inner = nullptr;
  runtime::FrameLoop check;
  std::function<void()> fadeInCallback;
};
