#pragma once

#include <string_view>

namespace dromvel {

class IosHardware {
 public:
  static constexpr std::string_view Unknown = "unknown";

  /// The model name ("iphone_14_pro") of a model identifier ("iPhone15,2").
  static std::string_view find(std::string_view identifier);
  static bool hasNotch(std::string_view model);
  static bool hasDynamicIsland(std::string_view model);
};

}  // namespace dromvel
