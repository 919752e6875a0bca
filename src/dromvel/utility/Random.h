#pragma once

#include <cstdint>

namespace dromvel {

/// Uniform numbers from the platform's random source. Both ends are included.
class Random {
 public:
  static int range(int min, int max);
  static std::uint32_t rangeUint(std::uint32_t min, std::uint32_t max);
};

}  // namespace dromvel
