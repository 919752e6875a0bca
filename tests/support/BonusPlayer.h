#pragma once

#include <functional>
#include <optional>
#include <random>

#include "drive/Session.h"
#include "runtime/Clip.h"

/// One finger on a bonus game. Its presses and releases fall between the frames, each at its own time.
class BonusPlayer {
 public:
  /// A human taps 7 times a second at most, takes 0.6 s to choose, and is up to 50 ms early or late. A perfect player
  /// taps 12 times a second, chooses at once and is on time.
  enum class Skill { Human, Perfect };
  /// Looks at the stage and may ask for one tap. Called after each frame of the play in which the finger is free.
  using Strategy = std::function<void(BonusPlayer&)>;

  BonusPlayer(drive::Session& session, const runtime::Clip& stage, Skill skill, unsigned seed);

  /// A named child of the stage, to look at.
  const runtime::Clip& see(const std::string& path) const { return stage.clip(path); }
  /// The time that `choose` takes.
  int thinkingMs() const;
  /// Taps the middle of a child of the stage, aiming at that long from now, or as soon after as the hand allows.
  void tap(const std::string& path, int inMs = 0);
  /// Taps in answer to something that has only just been seen.
  void choose(const std::string& path) { tap(path, thinkingMs()); }

  bool isFree() const { return !coming; }
  /// Delivers what falls due before the next frame.
  void act();

 private:
  struct Tap {
    runtime::Point point;
    long long pressAt = 0;
    bool pressed = false;
  };

  drive::Session& session;
  const runtime::Clip& stage;
  const bool human;
  std::mt19937 random;
  std::optional<Tap> coming;
  long long lastAim = 0;
};
