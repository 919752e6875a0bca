#pragma once

#include <functional>
#include <mutex>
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
  /// The source is pulled in real time, also during a pause, if anything can hear it. A device pulls on a thread of
  /// its own, so that a slow frame leaves no gap. Set an empty source before what it refers to is destroyed; that
  /// waits for a running pull.
  void setSource(Source value) {
    const std::lock_guard lock(sourceLock);
    source = std::move(value);
  }
  /// For the host: an output without a thread pulls as much as is due.
  virtual void poll() {}

 protected:
  void pull(std::span<float> silence) {
    const std::lock_guard lock(sourceLock);
    if (source) source(silence);
  }

 private:
  std::mutex sourceLock;
  Source source;
};

}  // namespace platform
