#pragma once

#include <random>

#include "platform/RandomSource.h"

namespace platform {

/// Gives the same numbers for the same seed with every standard library.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(unsigned seed) : engine(seed) {}
  double next() override { return static_cast<double>(engine()) / (std::mt19937::max() + 1.0); }

 private:
  std::mt19937 engine;
};

}  // namespace platform
