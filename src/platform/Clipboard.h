#pragma once

#include <string>

namespace platform {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  /// Empty when it holds no text.
  virtual std::string text() const = 0;
  virtual void setText(const std::string& value) = 0;
};

}  // namespace platform
