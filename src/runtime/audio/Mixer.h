#pragma once

#include <cstddef>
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

struct Decoded;

/// Plays the library's sounds, the files NAME.ogg of one folder, by exported name. Nothing is read before it is
/// needed and nothing is decoded ahead, so a long track starts as quickly as a click. A short sound's samples are kept
/// as they are first heard, so that its loops and its next soundings are not decoded again; music is streamed.
class Mixer {
 public:
  /// What the samples kept may take, at most; a sound of more than half of it is always streamed.
  static constexpr std::size_t KEPT_BYTES = 8 << 20;

  /// Is the source of the output for as long as it exists. Loud passages are limited softly.
  Mixer(platform::AudioOut& audio, std::string soundFolder, std::size_t keptBytes = KEPT_BYTES);
  Mixer(const Mixer&) = delete;
  ~Mixer();

  /// 0 for a sound that is missing or unreadable, which is reported once on the log.
  double lengthMs(const std::string& name);
  /// Null if the sound cannot be played.
  std::unique_ptr<Channel> play(const std::string& name, Playback how);
  /// What the samples of the sounds kept take once they are all decoded.
  std::size_t keptBytes() const;

 private:
  /// Whether any voice is left to be heard.
  bool mix(std::span<float> out);
  std::string fileOf(const std::string& name) const { return folder + "/" + name + ".ogg"; }
  std::int64_t framesOf(const std::string& name);
  /// Where a sound is kept as it is decoded, or null if it is to be streamed; makes way for it.
  std::shared_ptr<Decoded> keptFor(const std::string& name, std::int64_t frames);

  platform::AudioOut& output;
  std::string folder;
  std::map<std::string, std::int64_t> lengths;
  struct Kept {
    std::shared_ptr<Decoded> samples;
    std::size_t bytes;
    std::uint64_t played;
  };
  std::size_t keptLimit;
  std::map<std::string, Kept> kept;
  std::uint64_t plays = 0;
  std::mutex voicesLock;
  std::vector<std::shared_ptr<Voice>> voices;
  /// The audio thread's copy of voices, so that it decodes without holding up the game.
  std::vector<std::shared_ptr<Voice>> mixing;
};

}  // namespace runtime
