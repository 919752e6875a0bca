#pragma once

#include <atomic>
#include <cstdint>

#include "platform/AudioOut.h"
#include "platform/LogSink.h"

namespace platform {

/// Feeds the default device. Without one, it says so once, and nothing is pulled.
class SdlAudio : public AudioOut {
 public:
  explicit SdlAudio(LogSink& log);
  SdlAudio(const SdlAudio&) = delete;
  ~SdlAudio() override;

  /// Away, closes the device once the source has had nothing left to be heard for a while.
  void poll() override;
  void setAway(bool value) override;
  void awaken() override;

 private:
  void open();

  LogSink& log;
  bool working = false;
  unsigned device = 0;
  bool away = false;
  /// Counts the calls of awaken, so that a pull that began before one cannot close the device after it.
  std::atomic<std::uint32_t> wakes = 0;
  /// The wakes seen by the pulls that had nothing left to be heard, in the high half, and how many such pulls have
  /// followed each other since, in the low half; written by the device's thread alone.
  std::atomic<std::uint64_t> quiet = 0;
};

}  // namespace platform
