#pragma once

#include <functional>

#include "runtime/Clip.h"

class Main;

/// What the clips of the maker's own advertisements share. Out of play they are parked off the screen.
class OwnAdClip : public runtime::Clip {
 public:
  /// Called each time the clip is closed.
  void setStopCallback(std::function<void()> callback) { stopCallback = std::move(callback); }
  // The loader's verdicts.
  virtual void _complete() = 0;
  virtual void _error() = 0;

 protected:
  struct Size {
    double width, height;
  };

  OwnAdClip(std::string_view symbol, Main& mainIns);
  /// The visible design area as the screen's shape gives it, with no cap on the height.
  static Size estimateVisibleArea();
  /// Puts the clip on the screen, above the rest of the game, with the loading animation running.
  void enter();
  void park();
  void stopLoadingAnimation();
  void reportStop() const;

  Clip& anim_loading = clip("anim_loading");

 private:
  Main& main;
  std::function<void()> stopCallback;
};
