/*
 * Keeps effects and tracks in two registries by name and passes the game's sound requests on to
 * them. Effects that were started are also listed in cacheSEArray, whose length limits how many
 * may sound together. The current track is held by name, and the callback given to its fade-out
 * clears that name, so it is forgotten when it stops. A frame signal drives sound_loop for the
 * track's fades. Saved volumes are read once in the constructor and reach the sounds through
 * changeMasterVol().
 */
#include "lib/MySoundManager.h"

#include <algorithm>

#include "Main.h"
#include "lib/MySound.h"
#include "platform/Platform.h"
#include "runtime/Runtime.h"
#include "runtime/audio/Mixer.h"
#include "system/BaseSharedObject.h"

namespace {

MySound* lookUp(const std::map<std::string, std::unique_ptr<MySound>>& registry, const std::string& name) {
  const auto found = registry.find(name);
  return found == registry.end() ? nullptr : found->second.get();
}

/// A damaged value must neither silence the game for good nor deafen the player.
double readVolume(const SaveValue& saved) {
  const double volume = saved.toNumber();
  // NaN fails both comparisons and so gives 1, as do a null, -0.5 and 1.5.
  return !saved.isNull() && volume >= 0 && volume <= 1 ? volume : 1;
}

void pause(MySound& sound) {
  // A second pause, say the system's after the game's, must leave the sound alone: _stop() would
  // clear the paused flag and it could not resume.
  if (sound.isChudan()) return;
  if (sound.isPlay()) return sound._chudan();
  sound._stop();
}

}  // namespace

MySoundManager::MySoundManager() : main(*Main::getInstance()) {
  auto& machine = platform::Platform::current();
  mixer = std::make_unique<runtime::Mixer>(machine.audio(), machine.paths.data + "/sound");
  runtime::Runtime::current().onFrame.connect(lifetime, [this] { sound_loop(); });

  SaveMap& saved = main.so->data;
  // While the marker is 0, both volumes are set to 1 and saved together with it, so later starts
  // keep what the player chose.
  if (saved.get("masterVolIni").toInt() == 0) {
    for (const char* key : {"masterVolIni", "bgmVol", "seVol"}) saved.set(key, 1);
    main.so->flush();
  }
  _bgmVol = readVolume(saved.get("bgmVol"));
  _seVol = readVolume(saved.get("seVol"));
}

// Defined here because the header only declares MySound and Mixer, and unique_ptr needs the
// complete types to delete them. Members go in reverse order, so the sounds are destroyed before
// the mixer they refer to.
MySoundManager::~MySoundManager() = default;

bool MySoundManager::refused() const { return main.chudanFlg == 1; }

const MySound* MySoundManager::find(const std::string& name) const {
  const MySound* effect = lookUp(mySoundSEArr, name);
  // Effects are searched first, so an effect hides a track of the same name.
  return effect ? effect : lookUp(mySoundBGMArr, name);
}

void MySoundManager::add(Registry& registry, const std::string& name, const std::string& soundClass, double startMs,
                         int loops, double volume) {
  if (name.empty()) return;
  // try_emplace leaves an existing entry as it is, so the first registration of a name stands and
  // pointers to its sound stay valid.
  registry.try_emplace(name,
                       std::make_unique<MySound>(*mixer, soundClass, startMs, loops, std::min(volume, VOLME_250)));
}

void MySoundManager::addSE(const std::string& name, const std::string& soundClass, double startMs, int loops,
                           double volume) {
  add(mySoundSEArr, name, soundClass, startMs, loops, volume);
}

void MySoundManager::addBGM(const std::string& name, const std::string& soundClass, double startMs, int loops,
                            double volume) {
  add(mySoundBGMArr, name, soundClass, startMs, loops, volume);
}

void MySoundManager::sound_loop() {
  // Effects are not stepped here; fades advance for the current track alone, and stand still while
  // the application is paused.
  if (MySound* current = track(); current && !refused()) current->sound_loop();
}

// A limit of at least 1 means that playSE finds a full list non-empty, so min_element has
// something to return.
void MySoundManager::setCacheSEMax(int count) { _cacheSEMax = std::max(count, 1); }

void MySoundManager::playSE(const std::string& name) {
  MySound* effect = lookUp(mySoundSEArr, name);
  if (refused() || !effect) return;
  effect->_play();
  // An effect that is already listed has merely been restarted and takes no second place.
  if (std::ranges::count(cacheSEArray, effect) > 0) return;
  if (std::ssize(cacheSEArray) >= _cacheSEMax) {
    // The new effect is not yet listed, so it cannot be chosen itself. With a limit of 5, the
    // sixth effect pushes out the one with the smallest lastPlayTime, which is also renewed at
    // every further pass of a loop.
    const auto oldest = std::ranges::min_element(cacheSEArray, {}, &MySound::lastPlayTime);
    (*oldest)->_stop();
    cacheSEArray.erase(oldest);
  }
  cacheSEArray.push_back(effect);
}

void MySoundManager::stopSE(const std::string& name) {
  MySound* effect = lookUp(mySoundSEArr, name);
  if (refused() || !effect) return;
  effect->_stop();
  std::erase(cacheSEArray, effect);
}

void MySoundManager::stopSEAll() {
  if (refused()) return;
  for (const auto& [name, effect] : mySoundSEArr) effect->_stop();
  cacheSEArray.clear();
}

MySound* MySoundManager::track() { return lookUp(mySoundBGMArr, currentBGM); }

void MySoundManager::playBGM(const std::string& name) { playFadeBGM(name, 0); }

void MySoundManager::playFadeBGM(const std::string& name, int msec) {
  MySound* next = lookUp(mySoundBGMArr, name);
  if (refused() || !next || name == currentBGM) return;
  stopBGM();
  // A track that was paused as it faded out still carries that fade, which would silence it again.
  next->_stop();
  next->_play(msec);
  // Set last, because stopping the old track clears currentBGM through its callback.
  currentBGM = name;
}

void MySoundManager::stopBGM() { stopFadeBGM(0); }

void MySoundManager::stopFadeBGM(int msec) {
  // A length of 0 is shorter than a slot, so the track stops and the name is cleared before this
  // returns. Pausing during a longer fade also runs the callback, and rePlayBGM then finds no
  // track to resume.
  if (MySound* current = track(); current && !refused()) current->_stop_fade(msec, [this] { currentBGM.clear(); });
}

void MySoundManager::chudanBGM(bool fromSystem) {
  bgmPaused.set(fromSystem, true);
  // Pausing does not ask refused(), so it also works while the application is paused.
  for (const auto& [name, sound] : mySoundBGMArr) pause(*sound);
}

void MySoundManager::rePlayBGM(bool fromSystem) {
  bgmPaused.set(fromSystem, false);
  // If game and system have both paused, the first resume lifts its own flag and the track waits
  // for the second.
  if (MySound* current = track(); current && !bgmPaused.any()) current->_rePlay();
}

void MySoundManager::chudanSEAll(bool fromSystem) {
  sePaused.set(fromSystem, true);
  std::erase_if(cacheSEArray, [](const MySound* effect) { return !effect->isChudan(); });
  for (const auto& [name, effect] : mySoundSEArr) pause(*effect);
}

void MySoundManager::rePlaySEAll(bool fromSystem) {
  sePaused.set(fromSystem, false);
  if (sePaused.any() || refused()) return;
  // Effects that were not paused ignore this, as _rePlay() acts on the paused flag alone.
  for (const auto& [name, effect] : mySoundSEArr) effect->_rePlay();
}

void MySoundManager::switchVolume(Registry& registry, bool on) {
  if (refused()) return;
  for (const auto& [name, sound] : registry) on ? sound->volumeEnable() : sound->volumeDisable();
}

void MySoundManager::volOffBGM() { switchVolume(mySoundBGMArr, false); }
void MySoundManager::volOffSE() { switchVolume(mySoundSEArr, false); }
void MySoundManager::volOnBGM() { switchVolume(mySoundBGMArr, true); }
void MySoundManager::volOnSE() { switchVolume(mySoundSEArr, true); }

void MySoundManager::mute(bool fromSystem) {
  muted.set(fromSystem, true);
  applyMute();
}

void MySoundManager::unMute(bool fromSystem) {
  muted.set(fromSystem, false);
  applyMute();
}

void MySoundManager::applyMute() {
  for (const auto& [name, sound] : mySoundBGMArr) sound->mute(muted.any());
  for (const auto& [name, sound] : mySoundSEArr) sound->mute(muted.any());
}

void MySoundManager::changeMasterVol() {
  // Each sound scales its catalogue volume, not its present one, so repeated calls do not add up:
  // 0.8 at a setting of 0.5 stays 0.4.
  for (const auto& [name, sound] : mySoundBGMArr) sound->changeMasterVol(_bgmVol);
  for (const auto& [name, sound] : mySoundSEArr) sound->changeMasterVol(_seVol);
}

void MySoundManager::no_play_del_all() {
  if (refused()) return;
  for (const Registry* registry : {&mySoundBGMArr, &mySoundSEArr}) {
    for (const auto& [name, sound] : *registry) {
      // On a silent sound _stop() still clears the paused flag, the pass count and any fade, so a
      // later resume finds nothing to do.
      if (!sound->isPlay()) sound->_stop();
    }
  }
  std::erase_if(cacheSEArray, [](const MySound* effect) { return !effect->isPlay(); });
}
