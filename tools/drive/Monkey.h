#pragma once

#include "drive/Session.h"
#include "platform/SeededRandom.h"

namespace drive {

/// Random taps, drags, pauses and resumes, which follow from the machine's seed.
class Monkey {
 public:
  explicit Monkey(Session& session);
  /// Runs exactly so many frames, and leaves the game in the foreground with the finger lifted.
  void play(int frameCount);

 private:
  int below(int limit) { return static_cast<int>(random.next() * limit); }
  void pass(int frameCount);
  bool holdsBack(runtime::Point point);
  runtime::Point onDropZone();
  runtime::Point anywhere();
  runtime::Point onSomething(const std::string& namePrefix = "");
  void tap(runtime::Point point);
  void drag(runtime::Point from, runtime::Point to);
  void pause();

  Session& session;
  platform::SeededRandom random;
  int framesLeft = 0;
};

}  // namespace drive
