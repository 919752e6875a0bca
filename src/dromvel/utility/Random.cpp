/*
 * Scales one random fraction to a whole number between two bounds.
 */
#include "dromvel/utility/Random.h"

#include <cmath>

#include "platform/Platform.h"

namespace dromvel {

namespace {

// Works in double so that the width cannot overflow: rangeUint(0, 4294967295) needs 4294967296.
// With bounds 1 and 6, a fraction of 0.99 gives 1 + floor(5.94) = 6.
double draw(double min, double max) {
  return min + std::floor(platform::Platform::current().random().next() * (max - min + 1));
}

}  // namespace

int Random::range(int min, int max) { return static_cast<int>(draw(min, max)); }

std::uint32_t Random::rangeUint(std::uint32_t min, std::uint32_t max) {
  return static_cast<std::uint32_t>(draw(min, max));
}

}  // namespace dromvel
