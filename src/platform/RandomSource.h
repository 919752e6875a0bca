#pragma once

namespace platform {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  /// Uniform in [0, 1). Not for secrets.
  virtual double next() = 0;
};

}  // namespace platform
