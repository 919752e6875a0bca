#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Lifetime.h"

class Main;
class MySound;
namespace runtime {
class Mixer;
}

/// Owns the registered sounds and decides what may sound: one track, and a bounded number of effects.
///
/// Unregistered names are ignored. While the application is paused (Main::chudanFlg), playing, stopping, switching
/// the volume and releasing are refused. Pausing and muting come in two kinds, the game's and the system's; sound
/// comes back only when neither is in force.
class MySoundManager {
 public:
  static constexpr double VOLME_250 = 2.5;

  MySoundManager();
  ~MySoundManager();

  /// An empty or known name is refused. The volume is a linear gain of at most VOLME_250.
  void addSE(const std::string& name, const std::string& soundClass, double startMs, int loops, double volume);
  void addBGM(const std::string& name, const std::string& soundClass, double startMs, int loops, double volume);

  /// (Re)starts an effect. If that makes more than cacheSEMax, the one started longest ago is cut off.
  void playSE(const std::string& name);
  void stopSE(const std::string& name);
  void stopSEAll();
  int cacheSEMax() const { return _cacheSEMax; }
  void setCacheSEMax(int count);

  /// Cuts the current track and starts this one. Asking for the current track does nothing, even as it fades out.
  void playBGM(const std::string& name);
  void playFadeBGM(const std::string& name, int msec);
  void stopBGM();
  /// The track stays current until it has faded away.
  void stopFadeBGM(int msec);
  /// Empty when there is none.
  const std::string& currentTrack() const { return currentBGM; }

  /// Pause, and resume from the same position.
  void chudanBGM(bool fromSystem = false);
  void rePlayBGM(bool fromSystem = false);
  void chudanSEAll(bool fromSystem = false);
  void rePlaySEAll(bool fromSystem = false);

  /// The player's sound setting. Sounds run on silently.
  void volOffBGM();
  void volOffSE();
  void volOnBGM();
  void volOnSE();
  /// Silence that is independent of the player's setting.
  void mute(bool fromSystem = false);
  void unMute(bool fromSystem = false);
  bool isMuted() const { return muted.any(); }
  bool isMutedFromSystem() const { return muted.bySystem; }
  /// Applies the saved track and effect volumes.
  void changeMasterVol();

  /// Releases every sound that is not playing; paused ones will not resume.
  void no_play_del_all();

  /// The effect or track of that name, or null.
  const MySound* find(const std::string& name) const;

 private:
  using Registry = std::map<std::string, std::unique_ptr<MySound>>;
  struct Kinds {
    bool byGame = false;
    bool bySystem = false;
    void set(bool fromSystem, bool value) { (fromSystem ? bySystem : byGame) = value; }
    bool any() const { return byGame || bySystem; }
  };

  bool refused() const;
  void add(Registry& registry, const std::string& name, const std::string& soundClass, double startMs, int loops,
           double volume);
  void switchVolume(Registry& registry, bool on);
  void applyMute();
  MySound* track();
  void sound_loop();

  Main& main;
  double _bgmVol = 1;
  double _seVol = 1;
  std::string currentBGM;
  int _cacheSEMax = 5;
  Kinds bgmPaused;
  Kinds sePaused;
  Kinds muted;
  std::unique_ptr<runtime::Mixer> mixer;
  Registry mySoundSEArr;
  Registry mySoundBGMArr;
  std::vector<MySound*> cacheSEArray;
  platform::Lifetime lifetime;
};
