#pragma once

#include "platform/AudioOut.h"
#include "platform/LogSink.h"

namespace platform {

/// Feeds the default device. Without one, it says so once, and nothing is pulled.
class SdlAudio : public AudioOut {
 public:
  explicit SdlAudio(LogSink& log);
  SdlAudio(const SdlAudio&) = delete;
  ~SdlAudio() override;

 private:
  unsigned device = 0;
};

}  // namespace platform
