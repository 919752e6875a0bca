#include "runtime/audio/Voice.h"

#include <sndfile.h>

#include <algorithm>

#include "platform/AudioOut.h"

namespace runtime {

constexpr int CHANNELS = platform::AudioOut::CHANNELS;

Voice::Voice(Plan what, float gain)
    : plan(std::move(what)), decoder(nullptr, sf_close), cursor(plan.from), presentGain(gain), wantedGain(gain) {}

void Voice::mixInto(std::span<float> out) {
  if (spent() || out.empty()) return;
  started = true;
  const bool last = stopped;
  const float target = last ? 0 : wantedGain.load();
  const std::int64_t total = std::ssize(out) / CHANNELS;
  const bool audible = presentGain != 0 || target != 0;
  const float step = (target - presentGain) / static_cast<float>(total);

  for (std::int64_t at = 0; at < total && plan.passes > 0;) {
    const std::int64_t frames = std::min(total - at, plan.length - cursor);
    if (audible && frames > 0 && decode(frames)) {
      for (std::int64_t i = 0; i < frames * CHANNELS; ++i) {
        const std::int64_t frame = at + i / CHANNELS;
        const float gain = presentGain + step * static_cast<float>(frame + 1);
        out[at * CHANNELS + i] += decoded[i] * gain;
      }
    }
    at += frames;
    cursor += frames;
    if (cursor == plan.length) {
      cursor = plan.loopStart;
      --plan.passes;
    }
  }
  presentGain = target;
  done = last || plan.passes == 0;
}

bool Voice::decode(std::int64_t frames) {
  if (!decoder) {
    SF_INFO info{};
    decoder.reset(sf_open(plan.file.c_str(), SFM_READ, &info));
    if (info.channels != CHANNELS) decoder.reset();
    if (!decoder) return false;
  }
  if (decoderCursor != cursor) decoderCursor = sf_seek(decoder.get(), cursor, SEEK_SET);
  if (decoderCursor != cursor) return false;
  decoded.assign(frames * CHANNELS, 0);
  decoderCursor += sf_readf_float(decoder.get(), decoded.data(), frames);
  return true;
}

}  // namespace runtime
