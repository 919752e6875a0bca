#pragma once

#include <string>

#include "lib/MySoundManager.h"

/// The game's sounds by name: effects ("SE_…") and background tracks ("BGM_…"). A name that is not in the catalogue
/// does nothing. MySoundManager describes each operation.
class SoundMaster {
 public:
  /// Main must exist and its save store must be open.
  SoundMaster();

  /// Whether the name is that of an effect or a track.
  static bool inCatalogue(const std::string& name);

  void playSE(const std::string& name) { sm.playSE(name); }
  void stopSE(const std::string& name) { sm.stopSE(name); }
  void stopSEAll() { sm.stopSEAll(); }

  void playBGM(const std::string& name) { sm.playBGM(name); }
  void playFadeBGM(const std::string& name, int msec = 1000) { sm.playFadeBGM(name, msec); }
  void stopBGM() { sm.stopBGM(); }
  void stopFadeBGM(int msec = 1000) { sm.stopFadeBGM(msec); }

  void chudanBGM(bool fromSystem = false) { sm.chudanBGM(fromSystem); }
  void rePlayBGM(bool fromSystem = false) { sm.rePlayBGM(fromSystem); }
  void chudanSEAll(bool fromSystem = false) { sm.chudanSEAll(fromSystem); }
  void rePlaySEAll(bool fromSystem = false) { sm.rePlaySEAll(fromSystem); }

  void volOffBGM() { sm.volOffBGM(); }
  void volOffSE() { sm.volOffSE(); }
  void volOnBGM() { sm.volOnBGM(); }
  void volOnSE() { sm.volOnSE(); }
  /// Applies the saved track and effect volumes.
  void initMasterVolume() { sm.changeMasterVol(); }
  /// Switches the volume of every track and effect on.
  void muteSet();

  MySoundManager sm;
};
