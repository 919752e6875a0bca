#pragma once

#include <vector>

#include "platform/AudioOut.h"
#include "platform/Clock.h"

namespace platform {

/// Output without a device: pulls by the clock for a listener, and costs nothing without one.
class SilentAudio : public AudioOut {
 public:
  explicit SilentAudio(const Clock& clock);
  void poll() override;

  /// Is shown each buffer that has been pulled.
  std::function<void(std::span<const float>)> listener;

 private:
  long long framesDue() const;

  const Clock& clock;
  long long framesPulled;
  std::vector<float> buffer;
};

}  // namespace platform
