#pragma once

#include "common/AdAppJisha.h"
#include "common/OwnAdClip.h"
#include "runtime/Image.h"

/// The wall of the maker's own apps. Its close button always works, so it needs no time-out; a page that fails leaves
/// it open and empty, and is asked for again at the next opening.
class Appjisha : public OwnAdClip {
 public:
  Appjisha(Main& mainIns, runtime::ImagePtr haikeiBmd, runtime::ImagePtr closeBmd, runtime::ImagePtr mojiBmd);

  void _start();
  void call_stop();
  bool isStart() const { return adAppJisha.isStart(); }

 private:
  static Size cappedVisibleArea();
  void _complete() override { stopLoadingAnimation(); }
  void _error() override {}

  const Size visibleArea = cappedVisibleArea();
  AdAppJisha adAppJisha;
};
