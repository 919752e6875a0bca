#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace runtime {

/// A sound's samples, interleaved stereo, as far as they have been decoded from its beginning, for its voices to
/// share. Only the thread that mixes reads or extends them.
struct Decoded {
  std::vector<float> samples;
  std::int64_t frames() const;
};

/// The audible half of a Channel. It streams a stereo file, and decodes nothing while it is silent.
/// mixInto belongs to the audio thread, the rest to the game's.
class Voice {
 public:
  struct Plan {
    std::string file;
    std::int64_t length = 0;
    /// The sample frames at which the first pass and the later ones begin.
    std::int64_t from = 0;
    std::int64_t loopStart = 0;
    int passes = 1;
    /// Where the sound is kept once decoded, or null to stream it every time.
    std::shared_ptr<Decoded> kept;
  };

  Voice(Plan what, float gain);

  void setGain(float value) { wantedGain = value; }
  /// Fades away within the next buffer, so that a cut does not click.
  void stop() { stopped = true; }
  /// Lets the rest of the sound be heard: the device is never quite in step with the game's clock.
  void release() { released = true; }
  /// Nothing more will be heard of it.
  bool spent() const { return done || (!started && (stopped || released)); }

  /// Adds the next stretch of the sound to interleaved stereo samples.
  void mixInto(std::span<float> out);

 private:
  struct Close {
    void operator()(OggVorbis_File* file) const;
  };

  /// The samples of up to `frames` frames from the cursor, which it may shorten; null if they cannot be read.
  const float* samplesAt(std::int64_t& frames);
  /// Decodes `frames` frames from the cursor into `decoded`, and says how many of them the file held.
  std::int64_t decode(std::int64_t frames);

  Plan plan;
  std::unique_ptr<OggVorbis_File, Close> decoder;
  std::vector<float> decoded;
  std::int64_t cursor;
  std::int64_t decoderCursor = 0;
  float presentGain;
  std::atomic<float> wantedGain;
  std::atomic<bool> started = false;
  std::atomic<bool> stopped = false;
  std::atomic<bool> released = false;
  std::atomic<bool> done = false;
};

}  // namespace runtime
