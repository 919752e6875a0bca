/*
 * Turns a strategy's wish for a tap into a press and a release at exact times between frames. tap
 * plans at most one, and act, called once per frame, delivers whatever falls before the next frame
 * and keeps the rest.
 */
#include "support/BonusPlayer.h"

#include <algorithm>

namespace {

constexpr int HUMAN_GAP_MS = 143, PERFECT_GAP_MS = 83;
constexpr int THINKING_MS = 600, SCATTER_MS = 50;
constexpr int HOLD_MS = 30;
constexpr int FRAME_MS = 1000 / drive::Session::FRAMES_PER_SECOND;

}  // namespace

BonusPlayer::BonusPlayer(drive::Session& session, const runtime::Clip& stage, Skill skill, unsigned seed)
    : session(session), stage(stage), human(skill == Skill::Human), random(seed) {}

int BonusPlayer::thinkingMs() const { return human ? THINKING_MS : 0; }

void BonusPlayer::tap(const std::string& path, int inMs) {
  const long long now = session.world().now();
  // Stores the aim without the scatter, so errors do not add up. With a last aim of 950, a human
  // asking at 1000 aims at 1093.
  lastAim = std::max(now + inMs, lastAim + (human ? HUMAN_GAP_MS : PERFECT_GAP_MS));
  const int scatter = human ? static_cast<int>(random() % (2 * SCATTER_MS + 1)) - SCATTER_MS : 0;
  coming = Tap{see(path).stageBounds().centre(), std::max(now, lastAim + scatter)};
}

void BonusPlayer::act() {
  runtime::Runtime& world = session.world();
  const long long nextFrame = world.now() + FRAME_MS;
  const auto reach = [&](long long time) {
    if (time < nextFrame) world.advanceTo(std::max(time, world.now()));
    return time < nextFrame;
  };
  if (coming && !coming->pressed && reach(coming->pressAt)) {
    session.press(coming->point);
    coming->pressed = true;
  }
  // A release due after the next frame waits for a later call, and the finger stays busy until
  // then.
  if (coming && coming->pressed && reach(coming->pressAt + HOLD_MS)) {
    session.release(coming->point);
    coming.reset();
  }
}
