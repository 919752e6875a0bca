/*
 * Works out, for a moment of the parent timeline, where a layer stands and which moment its inner
 * timeline is at. placingAt() starts from the keyed tracks, lays the wobbles over them and then
 * applies the enter and leave transitions; momentInside() turns the parent's frame, clock and rest
 * into the child's. Frames count from 1. Nothing is stored between calls, so the same moment gives
 * the same result.
 */
#include "runtime/art/Timeline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime {

namespace {

constexpr double TRANSITION_FRAMES = 5, SETTLING_FRAMES = 3;

void applyWobble(const Wobble& wobble, const Moment& moment, const Timeline& parent, Placing& placing) {
  double time = moment.clock, amount = wobble.amount;
  if (const auto& span = wobble.span) {
    // A finished spin keeps the angle it reached: frames 1 to 6 with a period of 10 leave 360 * 5
    // / 10 = 180 degrees.
    if (wobble.kind == Wobble::Kind::Spin && moment.frame > span->to) {
      placing.rotation += 360 * (span->to - span->from) / wobble.period;
    }
    if (!span->contains(moment.frame)) return;
    time = moment.frame - span->from + moment.rest;
    if (!parent.endsAt(span->to) && wobble.kind != Wobble::Kind::Arc) {
      // Lets the movement die down over the last three frames of the span, with the factors 1, 2/3
      // and 1/3. An arc is back at zero by itself, and at the end of the timeline the movement
      // goes on through `rest`.
      amount *= std::min(1.0, (span->to - moment.frame + 1) / SETTLING_FRAMES);
    }
  }
  const double angle = 2 * std::numbers::pi * std::fmod(time, wobble.period) / wobble.period, wave = std::sin(angle);
  switch (wobble.kind) {
    case Wobble::Kind::Arc: {
      // An arc must have a span. Its height is 0 at both ends and `amount` halfway; an amount of
      // 30 gives 22.5 at a quarter of the way.
      const double share = wobble.span->share(moment.frame);
      placing.y -= amount * 4 * share * (1 - share);
      break;
    }
    case Wobble::Kind::Shake:
      placing.x += amount * std::sin(time * 2.9 + 1);
      placing.y += amount * 0.6 * std::sin(time * 4.3);
      break;
    case Wobble::Kind::Bob:
      placing.y -= amount * wave;
      break;
    case Wobble::Kind::Hop:
      // Half the angle runs from 0 to pi in one period, which makes one jump per period.
      placing.y -= amount * std::abs(std::sin(angle / 2));
      break;
    case Wobble::Kind::Drift:
      placing.x += amount * wave;
      break;
    case Wobble::Kind::Sway:
      placing.rotation += amount * wave;
      break;
    case Wobble::Kind::Pulse:
      placing.scaleX *= 1 + amount * wave;
      placing.scaleY *= 1 + amount * wave;
      break;
    case Wobble::Kind::Squash:
      placing.scaleX *= 1 + amount * wave;
      placing.scaleY *= 1 - amount * wave;
      break;
    case Wobble::Kind::Blink:
      placing.alpha *= 1 - amount * (1 - std::cos(angle)) / 2;
      break;
    case Wobble::Kind::Spin:
      placing.rotation += angle * 180 / std::numbers::pi;
      break;
  }
}

void applyTransition(Layer::Transition transition, double framesFromEdge, Placing& placing) {
  // The edge frame itself gets 1/5 and the fifth frame 1, so the share does not reach 0 within the
  // span.
  const double share = std::min(1.0, (framesFromEdge + 1) / TRANSITION_FRAMES);
  if (transition == Layer::Transition::Fade) placing.alpha *= share;
  if (transition == Layer::Transition::Pop) {
    placing.scaleX *= eased(Ease::Back, share);
    placing.scaleY *= eased(Ease::Back, share);
  }
}

// In C++ % keeps the sign of its left side, so -1 in a loop of 12 needs the second step to become
// 11.
int wrapped(int value, int length) { return (value % length + length) % length; }

}  // namespace

double Track::at(int frame) const {
  // The steps are in the order of their first frames, so the last one that has begun decides.
  // Before the first, the initial value holds.
  const auto step = std::find_if(steps.rbegin(), steps.rend(), [&](const Step& s) { return s.span.from <= frame; });
  return step == steps.rend() ? initial : std::lerp(step->from, step->to, step->span.progress(frame));
}

const Span* Layer::spanAt(int parentFrame) const {
  const auto span = std::ranges::find_if(during, [&](const Span& s) { return s.contains(parentFrame); });
  return span == during.end() ? nullptr : &*span;
}

bool Layer::presentAt(int parentFrame) const {
  return (during.empty() || spanAt(parentFrame)) && shown.at(parentFrame) > 0;
}

Placing Layer::placingAt(const Moment& moment, const Timeline& parent) const {
  const int f = moment.frame;
  Placing placing{x.at(f), y.at(f), scaleX.at(f) * (flipped ? -1 : 1), scaleY.at(f), rotation.at(f), alpha.at(f)};
  // The offset moves the clock and not the frame, so it shifts the wobbles without a span and
  // leaves the others in step with their frames.
  const Moment shifted{f, moment.clock + offset, moment.rest};
  for (const Wobble& wobble : wobbles) applyWobble(wobble, shifted, parent, placing);
  if (const Span* span = spanAt(f)) {
    // `rest` lets an entrance finish even if the parent has stopped on its last frame.
    applyTransition(enter, f - span->from + moment.rest, placing);
    applyTransition(leave, span->to - f, placing);
  }
  return placing;
}

Moment Layer::momentInside(const Moment& moment, const Timeline& parent) const {
  if (sharesFrames) return {moment.frame, moment.clock + offset, moment.rest};
  const Timeline& inner = *timeline();
  const Span* span = spanAt(moment.frame);
  // A layer outside any span counts from frame 1 of the parent.
  const int since = moment.frame - (span ? span->from : 1) + offset;
  const int clock = span ? since + moment.rest : moment.clock + offset;
  if (frame) {
    const int frozen = std::clamp<int>(std::lround(frame->at(moment.frame)), 1, inner.frames);
    // Outside poses the clock is frozen along with the frame, so the picture stands still; poses
    // keep moving.
    return {frozen, inner.run == Timeline::Run::Poses ? clock : frozen - 1, 0};
  }
  if (inner.run == Timeline::Run::Poses) return {1, clock, 0};
  // In a loop of 12 frames, clock 25 gives frame 25 % 12 + 1 = 2.
  if (inner.run == Timeline::Run::Loop && inner.frames > 1) return {wrapped(clock, inner.frames) + 1, clock, 0};
  // What runs past the end becomes the child's own rest: with 10 frames and `since` at 13,
  // `reached` is 14, so the child stands on frame 10 with a rest of 4. The parent's rest counts
  // only where the parent has ended.
  const int reached = since + 1 + (parent.endsAt(moment.frame) ? moment.rest : 0);
  return {std::clamp(reached, 1, inner.frames), clock, std::max(0, reached - inner.frames)};
}

const Timeline* Layer::timeline() const {
  const auto* held = std::get_if<TimelinePtr>(&content);
  return held ? held->get() : nullptr;
}

int Timeline::frameOf(std::string_view label) const {
  const auto found = std::ranges::find_if(labels, [&](const auto& entry) { return entry.second == label; });
  return found == labels.end() ? 0 : found->first;
}

}  // namespace runtime
