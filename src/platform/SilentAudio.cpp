/*
 * Turns elapsed clock time into sound frames and pulls them in bounded pieces.
 */
#include "platform/SilentAudio.h"

#include <algorithm>

namespace platform {

namespace {
constexpr long long FRAMES_PER_PULL = 2048;
}

SilentAudio::SilentAudio(const Clock& clock) : clock(clock), framesPulled(framesDue()) {}

// 100 ms make 4410 frames, which poll() pulls as 2048, 2048 and 314.
long long SilentAudio::framesDue() const { return clock.monotonicMs() * SAMPLE_RATE / 1000; }

void SilentAudio::poll() {
  const long long due = framesDue();
  while (listener && framesPulled < due) {
    const long long frames = std::min(due - framesPulled, FRAMES_PER_PULL);
    buffer.assign(frames * CHANNELS, 0.0f);
    framesPulled += frames;
    pull(buffer);
    listener(buffer);
  }
  // Time that passed without a listener is skipped, so one set later gets no backlog.
  framesPulled = due;
}

}  // namespace platform
