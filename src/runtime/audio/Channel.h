#pragma once

#include <functional>
#include <memory>

#include "platform/Lifetime.h"

namespace runtime {

class Voice;

/// How a sound is to be played. Passes follow each other without a gap.
struct Playback {
  /// Where the first pass begins, and where the later ones do.
  double fromMs = 0;
  double loopStartMs = 0;
  int passes = 1;
  double gain = 1;
  /// Called between frames as each pass ends. It may destroy the channel.
  std::function<void()> onPassEnd;
};

/// One sounding of a sound; destroying it stops the sound. Position and the ends of passes follow the runtime's
/// clock rather than the audio device, so the game behaves the same with any device or with none.
class Channel {
 public:
  Channel(std::shared_ptr<Voice> heard, double soundMs, Playback playback);
  ~Channel();

  /// Milliseconds from the beginning of the sound.
  double position() const;
  double gain() const { return how.gain; }
  void setGain(double value);

 private:
  void awaitPassEnd();
  void endPass();

  std::shared_ptr<Voice> voice;
  double lengthMs;
  Playback how;
  /// The time at which the running pass was, or would have been, at position 0.
  double origin;
  platform::Lifetime lifetime;
};

}  // namespace runtime
