/*
 * Streams an Ogg Vorbis file into the mix, pass after pass. mixInto walks the buffer in stretches
 * that end with the buffer or the pass at the latest, samplesAt finds each stretch among the kept
 * samples or has decode read it, and the cursor moves on whether or not anything was audible. The
 * game's thread only sets atomics, which mixInto picks up at the next buffer.
 */
#include "runtime/audio/Voice.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>

#include "platform/AudioOut.h"

namespace runtime {

constexpr int CHANNELS = platform::AudioOut::CHANNELS;

std::int64_t Decoded::frames() const { return std::ssize(samples) / CHANNELS; }

void Voice::Close::operator()(OggVorbis_File* file) const {
  ov_clear(file);
  delete file;
}

Voice::Voice(Plan what, float gain) : plan(std::move(what)), cursor(plan.from), presentGain(gain), wantedGain(gain) {}

void Voice::mixInto(std::span<float> out) {
  if (spent() || out.empty()) return;
  started = true;
  // Read once: a stop that arrives during this buffer waits for the next, which fades to 0 before
  // `done` is set.
  const bool last = stopped;
  const float target = last ? 0 : wantedGain.load();
  const std::int64_t total = std::ssize(out) / CHANNELS;
  const bool audible = presentGain != 0 || target != 0;
  const float step = (target - presentGain) / static_cast<float>(total);

  for (std::int64_t at = 0; at < total && plan.passes > 0;) {
    std::int64_t frames = std::min(total - at, plan.length - cursor);
    if (const float* samples = audible && frames > 0 ? samplesAt(frames) : nullptr) {
      float* into = out.data() + at * CHANNELS;
      if (step == 0) {
        // A steady gain, as nearly always: the same products, in a loop the compiler can widen.
        for (std::int64_t i = 0; i < frames * CHANNELS; ++i) into[i] += samples[i] * presentGain;
      } else {
        for (std::int64_t frame = 0; frame < frames; ++frame) {
          // The ramp reaches the target on the last frame: from 0 to 1 over 4 frames the gains are
          // 0.25, 0.5, 0.75 and 1.
          const float gain = presentGain + step * static_cast<float>(at + frame + 1);
          for (int channel = 0; channel < CHANNELS; ++channel) {
            into[frame * CHANNELS + channel] += samples[frame * CHANNELS + channel] * gain;
          }
        }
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

const float* Voice::samplesAt(std::int64_t& frames) {
  Decoded* const kept = plan.kept.get();
  const std::int64_t ready = kept ? kept->frames() : 0;
  if (cursor < ready) {
    // With 1000 frames kept and the cursor at 900, a request for 512 yields 100; mixInto comes
    // back for the rest, which is decoded.
    frames = std::min(frames, ready - cursor);
    return kept->samples.data() + cursor * CHANNELS;
  }
  const std::int64_t read = decode(frames);
  if (read < 0) return nullptr;
  // What follows straight on from the samples kept is kept too, unless the file ended early.
  if (kept && cursor == ready && read == frames) {
    if (kept->samples.empty()) kept->samples.reserve(plan.length * CHANNELS);
    kept->samples.insert(kept->samples.end(), decoded.begin(), decoded.end());
  }
  return decoded.data();
}

std::int64_t Voice::decode(std::int64_t frames) {
  if (!decoder) {
    std::unique_ptr<OggVorbis_File, Close> opened(new OggVorbis_File{});
    if (ov_fopen(plan.file.c_str(), opened.get()) != 0) {
      // Nothing to clear in a file that did not open.
      delete opened.release();
      return -1;
    }
    if (ov_info(opened.get(), -1)->channels != CHANNELS) return -1;
    decoder = std::move(opened);
    decoderCursor = 0;
  }
  // The decoder's own seek lands on the very sample, with what comes before it decoded as it would be in passing.
  if (decoderCursor != cursor) decoderCursor = ov_pcm_seek(decoder.get(), cursor) == 0 ? cursor : -1;
  if (decoderCursor != cursor) return -1;
  decoded.assign(frames * CHANNELS, 0);
  std::int64_t read = 0;
  while (read < frames) {
    float** channels = nullptr;
    int section = 0;
    const long got = ov_read_float(decoder.get(), &channels, static_cast<int>(frames - read), &section);
    // At the end of the file or on an error the rest stays at the zeros assigned above, so it is
    // heard as silence.
    if (got <= 0) break;
    for (long frame = 0; frame < got; ++frame) {
      for (int channel = 0; channel < CHANNELS; ++channel) {
        decoded[(read + frame) * CHANNELS + channel] = channels[channel][frame];
      }
    }
    read += got;
  }
  // After a short read this lags behind the voice's cursor; where the two differ, the next call
  // seeks.
  decoderCursor += read;
  return read;
}

}  // namespace runtime
