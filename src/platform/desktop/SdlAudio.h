#pragma once

#include "platform/AudioOut.h"

namespace platform {

/// Feeds the default device. Without one, nothing is pulled.
class SdlAudio : public AudioOut {
 public:
  SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  ~SdlAudio() override;

 private:
  unsigned device = 0;
};

}  // namespace platform
