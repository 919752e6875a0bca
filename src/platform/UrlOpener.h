#pragma once

#include <string>

namespace platform {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  /// Hands the address to the browser, or to the application that owns its scheme. Failures are only logged, as is
  /// an address without a host (one built from a setting that is empty).
  virtual void open(const std::string& url) = 0;
};

}  // namespace platform
