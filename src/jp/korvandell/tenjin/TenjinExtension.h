#pragma once

#include "platform/Extensions.h"

namespace jp::korvandell::tenjin {

/// The game's side of the attribution extension. Calls do nothing before setup(); one that fails on the native side
/// throws std::runtime_error.
class TenjinExtension {
 public:
  TenjinExtension();
  static bool isSupported();
  /// "ERROR" if the extension's descriptor cannot be read.
  static std::string extensionVersion();

  /// False if the extension cannot be started. Once it has worked, it does nothing more.
  bool setup(const std::string& apiKey);
  void optOut() { call("KRVTenjinOptOut"); }
  void connect() { call("KRVTenjinConnect"); }
  void updatePostbackConversionValue(int value, const std::string& coarseValue = "medium", bool lockWindow = false) {
    call("KRVTenjinUpdatePostbackConversionValue", {value, coarseValue, lockWindow});
  }

 private:
  void call(const std::string& function, const std::vector<platform::ExtensionValue>& arguments = {});

  std::unique_ptr<platform::ExtensionContext> context;
};

}  // namespace jp::korvandell::tenjin
