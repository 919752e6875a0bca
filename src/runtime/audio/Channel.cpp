/*
 * Keeps one sounding of a sound in step with the runtime's clock: a timer marks the end of each
 * pass, and the voice is told only of gain, release and stop.
 */
#include "runtime/audio/Channel.h"

#include <algorithm>
#include <cmath>

#include "runtime/Runtime.h"
#include "runtime/audio/Voice.h"

namespace runtime {
namespace {

double now() { return static_cast<double>(Runtime::current().now()); }

}  // namespace

Channel::Channel(std::shared_ptr<Voice> heard, double soundMs, Playback playback)
    : voice(std::move(heard)), lengthMs(soundMs), how(std::move(playback)), origin(now() - how.fromMs) {
  awaitPassEnd();
}

Channel::~Channel() {
  if (how.passes > 0) voice->stop();
}

double Channel::position() const { return std::clamp(now() - origin, 0.0, lengthMs); }

void Channel::setGain(double value) {
  how.gain = value;
  voice->setGain(static_cast<float>(value));
}

void Channel::awaitPassEnd() {
  const auto delay = static_cast<long long>(std::ceil(origin + lengthMs - now()));
  Runtime::current().later(std::max(delay, 0LL), lifetime, [this] { endPass(); });
}

void Channel::endPass() {
  if (--how.passes > 0) {
    // Counted from the old origin rather than from now, so late timers add no drift: with a length
    // of 1000 and a loop start of 200 it moves on by 800.
    origin += lengthMs - how.loopStartMs;
    awaitPassEnd();
  } else {
    voice->release();
  }
  // A copy, since the call may destroy this channel.
  if (const auto notify = how.onPassEnd) notify();
}

}  // namespace runtime
