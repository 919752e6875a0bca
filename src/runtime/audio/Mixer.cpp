#include "runtime/audio/Mixer.h"

#include <sndfile.h>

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

Mixer::Mixer(AudioOut& audio, std::string soundFolder) : output(audio), folder(std::move(soundFolder)) {
  output.setSource([this](std::span<float> out) { mix(out); });
}

Mixer::~Mixer() { output.setSource({}); }

std::int64_t Mixer::framesOf(const std::string& name) {
  const auto [known, isNew] = lengths.try_emplace(name, 0);
  if (isNew) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(fileOf(name).c_str(), SFM_READ, &info), sf_close);
    if (file && info.samplerate == AudioOut::SAMPLE_RATE && info.channels == AudioOut::CHANNELS &&
        info.frames != SF_COUNT_MAX) {
      known->second = info.frames;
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
  if (loopStart < 0 || loopStart >= length) return nullptr;

  const std::int64_t from = std::clamp<std::int64_t>(toFrames(how.fromMs), 0, length);
  auto voice = std::make_shared<Voice>(Voice::Plan{fileOf(name), length, from, loopStart, how.passes},
                                       static_cast<float>(how.gain));
  const std::lock_guard lock(voicesLock);
  std::erase_if(voices, [](const auto& old) { return old->spent(); });
  voices.push_back(voice);
  return std::make_unique<Channel>(std::move(voice), lengthMs(name), std::move(how));
}

void Mixer::mix(std::span<float> out) {
  {
    const std::lock_guard lock(voicesLock);
    mixing = voices;
  }
  for (const auto& voice : mixing) voice->mixInto(out);
  std::ranges::transform(out, out.begin(), limit);
}

}  // namespace runtime
