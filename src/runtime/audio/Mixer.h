#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/AudioOut.h"
#include "runtime/audio/Channel.h"

namespace runtime {

/// Plays the library's sounds, the files NAME.ogg of one folder, by exported name. Nothing is read before it is
/// needed and nothing is decoded ahead, so a long track starts as quickly as a click.
class Mixer {
 public:
  /// Is the source of the output for as long as it exists. Loud passages are limited softly.
  Mixer(platform::AudioOut& audio, std::string soundFolder);
  Mixer(const Mixer&) = delete;
  ~Mixer();

  /// 0 for a sound that is missing or unreadable, which is reported once on the log.
  double lengthMs(const std::string& name);
  /// Null if the sound cannot be played.
  std::unique_ptr<Channel> play(const std::string& name, Playback how);

 private:
  void mix(std::span<float> out);
  std::string fileOf(const std::string& name) const { return folder + "/" + name + ".ogg"; }
  std::int64_t framesOf(const std::string& name);

  platform::AudioOut& output;
  std::string folder;
  std::map<std::string, std::int64_t> lengths;
  std::mutex voicesLock;
  std::vector<std::shared_ptr<Voice>> voices;
  /// The audio thread's copy of voices, so that it decodes without holding up the game.
  std::vector<std::shared_ptr<Voice>> mixing;
};

}  // namespace runtime
