/*
 * Turns sound names into voices and adds those voices up for the output. The game's thread looks
 * up a length, makes a Voice and a Channel that share it, and puts the voice in a list; the
 * output's callback copies that list under the lock and mixes from the copy. Spent voices leave
 * the list at the next play, and the samples of short sounds are shared between voices through
 * keptFor.
 */
#include "runtime/audio/Mixer.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

#include "platform/Platform.h"
#include "runtime/audio/Voice.h"

namespace runtime {
namespace {

using platform::AudioOut;

constexpr double FRAMES_PER_MS = AudioOut::SAMPLE_RATE / 1000.0;
/// Samples up to this size pass unchanged.
constexpr float KNEE = 0.8f;

float limit(float sample) {
  const float excess = std::abs(sample) - KNEE;
  if (excess <= 0) return sample;
  return std::copysign(KNEE + (1 - KNEE) * std::tanh(excess / (1 - KNEE)), sample);
}

std::int64_t toFrames(double ms) { return std::llround(ms * FRAMES_PER_MS); }

}  // namespace

Mixer::Mixer(AudioOut& audio, std::string soundFolder, std::size_t keptBytes)
    : output(audio), folder(std::move(soundFolder)), keptLimit(keptBytes) {
  output.setSource([this](std::span<float> out) { return mix(out); });
}

Mixer::~Mixer() { output.setSource({}); }

std::int64_t Mixer::framesOf(const std::string& name) {
  // The 0 goes in before the file is opened, so a failure is remembered and neither tried nor
  // logged again.
  const auto [known, isNew] = lengths.try_emplace(name, 0);
  if (isNew) {
    OggVorbis_File file{};
    bool fits = false;
    std::int64_t frames = -1;
    if (ov_fopen(fileOf(name).c_str(), &file) == 0) {
      const vorbis_info* info = ov_info(&file, -1);
      fits = info->rate == AudioOut::SAMPLE_RATE && info->channels == AudioOut::CHANNELS;
      frames = ov_pcm_total(&file, -1);
      ov_clear(&file);
    }
    if (fits && frames >= 0) {
      known->second = frames;
    } else {
      platform::Platform::current().log().warn("Cannot play " + fileOf(name));
    }
  }
  return known->second;
}

double Mixer::lengthMs(const std::string& name) { return static_cast<double>(framesOf(name)) / FRAMES_PER_MS; }

std::unique_ptr<Channel> Mixer::play(const std::string& name, Playback how) {
  const std::int64_t length = framesOf(name);
  const std::int64_t loopStart = toFrames(how.loopStartMs);
  // This also turns away a length of 0, and a loop start below the length is what lets each
  // further pass advance in Voice::mixInto.
  if (loopStart < 0 || loopStart >= length) return nullptr;

  const std::int64_t from = std::clamp<std::int64_t>(toFrames(how.fromMs), 0, length);
  auto voice =
      std::make_shared<Voice>(Voice::Plan{fileOf(name), length, from, loopStart, how.passes, keptFor(name, length)},
                              static_cast<float>(how.gain));
  {
    const std::lock_guard lock(voicesLock);
    std::erase_if(voices, [](const auto& old) { return old->spent(); });
    voices.push_back(voice);
  }
  output.awaken();
  return std::make_unique<Channel>(std::move(voice), lengthMs(name), std::move(how));
}

std::shared_ptr<Decoded> Mixer::keptFor(const std::string& name, std::int64_t frames) {
  const std::size_t bytes = frames * AudioOut::CHANNELS * sizeof(float);
  if (bytes > keptLimit / 2) return nullptr;
  auto [entry, isNew] = kept.try_emplace(name, Kept{std::make_shared<Decoded>(), bytes, 0});
  entry->second.played = ++plays;
  if (isNew) {
    // The sounds heard least lately make way; a voice still playing one keeps its samples until it ends.
    while (keptBytes() > keptLimit) {
      // The sound just asked for has the highest count and takes at most half the limit, so the
      // loop ends before reaching it and `entry` stays valid.
      kept.erase(std::ranges::min_element(kept, {}, [](const auto& other) { return other.second.played; }));
    }
  }
  return entry->second.samples;
}

std::size_t Mixer::keptBytes() const {
  std::size_t total = 0;
  for (const auto& [name, sound] : kept) total += sound.bytes;
  return total;
}

bool Mixer::mix(std::span<float> out) {
  {
    const std::lock_guard lock(voicesLock);
    mixing = voices;
  }
  for (const auto& voice : mixing) voice->mixInto(out);
  // Most buffers hold nothing the limiter would touch, which a plain loop over them finds out quickly.
  float loudest = 0;
  for (const float sample : out) loudest = std::max(loudest, std::abs(sample));
  if (loudest > KNEE) std::ranges::transform(out, out.begin(), limit);
  return std::ranges::any_of(mixing, [](const auto& voice) { return !voice->spent(); });
}

}  // namespace runtime
