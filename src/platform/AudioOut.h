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
  /// Adds sound to a buffer of silence, which holds a whole number of frames, and says whether anything is left to
  /// be heard later, even a sound silenced for now: while it says not, nothing is lost if no more is pulled.
  using Source = std::function<bool(std::span<float>)>;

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
  /// While the game is away, as when minimised, a device may stop once its source has had nothing left to be
  /// heard for a while, so that silence does not keep the machine awake, until the game is back or `awaken`.
  virtual void setAway(bool) {}
  /// Something is to be heard: a device stopped starts again. Call it once the source can tell.
  virtual void awaken() {}

 protected:
  /// False if the source has nothing left to be heard, or there is none.
  bool pull(std::span<float> silence) {
    const std::lock_guard lock(sourceLock);
    return source && source(silence);
  }

 private:
  std::mutex sourceLock;
  Source source;
};

}  // namespace platform
