#pragma once

#include <map>
#include <string>
#include <variant>

namespace platform {

class AnalyticsSdk {
 public:
  using Parameters = std::map<std::string, std::variant<std::string, double>>;

  virtual ~AnalyticsSdk() = default;
  virtual std::string version() const = 0;
  /// Starts the SDK's default app. False if that fails.
  virtual bool start() = 0;
  /// The started app's options, for the log; without its keys.
  virtual std::string options() const = 0;
  virtual void logEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace platform
