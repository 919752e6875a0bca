#pragma once

#include <vector>

#include "platform/SilentAudio.h"

namespace platform {

/// Keeps the default device's queue topped up. Without a device, or once it is unplugged, it goes on silently.
class SdlAudio : public AudioOut {
 public:
  explicit SdlAudio(const Clock& clock);
  SdlAudio(const SdlAudio&) = delete;
  ~SdlAudio() override;
  void poll() override;

 private:
  unsigned device = 0;
  SilentAudio silence;
  std::vector<float> buffer;
};

}  // namespace platform
