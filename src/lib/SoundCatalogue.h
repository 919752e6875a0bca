#pragma once

#include <span>

/// Every effect and track of the game.
class SoundCatalogue {
 public:
  struct Row {
    const char* name;
    double volume = 1;
    int loops = 1;
    /// The library sound to play, where it is not the one of the row's own name.
    const char* reused = nullptr;

    const char* sound() const { return reused ? reused : name; }
  };

  static std::span<const Row> effects();
  static std::span<const Row> tracks();
};
