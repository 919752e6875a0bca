#pragma once

#include "dromvel/utility/McUtil.h"

class Tutility {
 public:
  /// Taps on or off for a clip and everything in it; while off they reach what lies beneath.
  static void toEnabled(runtime::Container& mc, bool enabled) {
    mc.setTapsEnabled(enabled);
    mc.setChildTapsEnabled(enabled);
  }
  static void _stopAllClips(runtime::Container& dc) { dromvel::McUtil::stopAllClips(dc); }
  static void _playAllClips(runtime::Container& dc) { dromvel::McUtil::playAllClips(dc); }
};
