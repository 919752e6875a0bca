#pragma once

#include "common/AdZengamen.h"
#include "common/OwnAdClip.h"
#include "runtime/Timer.h"

/// The maker's own full-screen ad. It has no close button until its page is accepted, and closes itself if that takes
/// too long. After a failure it goes away without a word and never loads again.
class Zengamen : public OwnAdClip {
 public:
  Zengamen(Main& mainIns, const std::string& lang = "ja");

  void _start();
  void call_zengamen_stop();
  bool isStart() const { return adZengamen.isStart(); }
  void set_alpha(double value) { clip("mc_haikei").setAlpha(value); }

 private:
  void _complete() override;
  void _error() override;

  Clip& mc_adFrame = clip("mc_adFrame");
  const Size visibleArea = estimateVisibleArea();
  AdZengamen adZengamen;
  bool hasFailed = false;
  runtime::Timer timer;
};
