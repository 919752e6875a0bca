#pragma once

#include "system/SystemBaseClass.h"

namespace platform {
class AnalyticsSdk;
}

/// The front to the analytics SDK, which is started only after the opt-in chain.
class MyFirebase : public SystemBaseClass {
 public:
  MyFirebase();
  /// After a failure, the next call tries again.
  void initialize();
  /// Dropped until the SDK has started.
  void logAdImpression(const std::string& adUnitId, const std::string& adFormat, const std::string& adNetworkName,
                       double revenue, const std::string& adPlatform = "AppLovin", const std::string& currency = "USD");

 private:
  platform::AnalyticsSdk* sdk;
  bool isInitialized = false;
};
