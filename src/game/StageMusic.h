#pragma once

#include <string>

class SoundMaster;

/// Which track a stage begins with, and what becomes of it at the result screen and when the stage is left.
class StageMusic {
 public:
  static constexpr int FADE_OUT_MS = 500;

  struct Leaving {
    std::string tag;
    /// The stage that the result screen's "next" leads to; empty for any other way out.
    std::string nextTag;
    /// "menu", "result", "stage" or empty.
    std::string timing;
    bool retry = false;
    /// The stage has replaced the track during this play.
    bool bgmChanged = false;
  };

  static void playAfterCutIn(SoundMaster& sound, const std::string& tag);
  static void playForRetry(SoundMaster& sound, const std::string& tag);
  static void playForResult(SoundMaster& sound, const std::string& tag, bool cleared);
  static bool fadesOut(const Leaving& way);
};
