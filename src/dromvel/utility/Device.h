#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dromvel {

/// Facts about the machine, worked out from the platform's OS description and manufacturer text.
class Device {
 public:
  static constexpr std::string_view OS_IOS = "ios", OS_ANDROID = "android", OS_WINDOWS = "windows", OS_OTHER = "other";

  static std::string_view osName();
  static bool isIos() { return osName() == OS_IOS; }
  static bool isAndroid() { return osName() == OS_ANDROID; }
  /// True for the desktop build.
  static bool isWindows() { return osName() == OS_WINDOWS; }
  static bool isIpad();
  /// The model name (see IosHardware); none off iOS.
  static std::optional<std::string_view> hardware();
  static bool hasNotch();
  static bool hasDynamicIsland();
};

}  // namespace dromvel
