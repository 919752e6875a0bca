#pragma once

#include "runtime/Clip.h"
#include "runtime/Timer.h"
#include "system/Ad/InterAdType.h"

class Main;

/// The static interstitial: a full-screen clip that frames the medium rectangle, and the count of idle frames that
/// brings it up. It stays a child of Main, hidden at the bottom while it is not showing.
class BaseInterAdMC : public runtime::Clip {
 public:
  bool isShown() const { return _isShown; }
  void show(InterAdType interAdType);
  void close();
  void keepTop();

  /// `sec` -1 keeps the idle time.
  void setHouchi(bool on, int sec = -1);
  void resetHouchiTime() { houchiFrameCount = 0; }
  /// Only stored: the life cycle reads it.
  void setChudanFukki(bool on) { _isEnabledChudanFukki = on; }
  bool isEnabledChudanFukki() const { return _isEnabledChudanFukki; }

 protected:
  /// The symbol has the children `adDummy`, over which the rectangle is placed, and `closeButton`.
  explicit BaseInterAdMC(std::string_view symbol, int defaultHouchiSec = 60);
  virtual void changeDispType(InterAdType interAdType) = 0;

 private:
  void houchiStep();

  Main& main;
  Clip& adDummy = clip("adDummy");
  bool _isShown = false, _isEnabledChudanFukki = false;
  int houchiFrameCount = 0, houchiFrameLimit;
  runtime::FrameLoop houchiLoop;
  runtime::Point lastPointer;
};
