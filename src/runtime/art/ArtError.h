#pragma once

#include <stdexcept>

namespace runtime {

/// Art that is malformed, or lacks what code asks of it. The text names file, symbol and child.
class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace runtime
