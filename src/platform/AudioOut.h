#pragma once

#include <functional>
#include <span>

namespace platform {

/// Sound output: 44.1 kHz, stereo, interleaved floats from -1 to 1.
class AudioOut {
 public:
  static constexpr int SAMPLE_RATE = 44100;
  static constexpr int CHANNELS = 2;
  /// Adds sound to a buffer of silence, which holds a whole number of frames.
  using Source = std::function<void(std::span<float>)>;

  virtual ~AudioOut() = default;
  /// The source is pulled on the game's own thread, between frames, so it needs no lock. It is pulled in real time,
  /// also during a pause, if anything can hear it. Set an empty one before what it refers to is destroyed.
  void setSource(Source value) { source = std::move(value); }
  /// For the host: pulls as much as is due.
  virtual void poll() = 0;

 protected:
  Source source;
};

}  // namespace platform
