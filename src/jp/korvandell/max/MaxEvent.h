#pragma once

#include <string>

namespace jp::korvandell::max {

struct MaxEvent {
  static constexpr auto DID_INITIALIZE_SDK = "didInitializeSdk";
  static constexpr auto DID_LOAD = "didLoad";
  static constexpr auto DID_FAIL_TO_LOAD = "didFailToLoad";
  static constexpr auto DID_DISPLAY = "didDisplay";
  static constexpr auto DID_CLICK = "didClick";
  static constexpr auto DID_HIDE = "didHide";
  static constexpr auto DID_FAIL_TO_DISPLAY = "didFailToDisplay";
  static constexpr auto DID_REWARD_USER = "didRewardUser";
  static constexpr auto DID_AD_EXPANDED = "didAdExpanded";
  static constexpr auto DID_AD_COLLAPSED = "didAdCollapsed";
  static constexpr auto DID_PAY_REVENUE = "didPayRevenue";

  /// Reads a status event, whose level is a comma-separated list of "Key:value". A key counts wherever it stands in
  /// an item, and a later item overwrites an earlier one.
  static MaxEvent fromStatus(const std::string& code, const std::string& level);
  /// 0 for no text, NaN for a text that is no number.
  double revenue() const;

  std::string type, adUnitID, adNetworkName, placement, creativeId, dspName, adFormat, revenueText, errorCode,
      errorMessage;
};

}  // namespace jp::korvandell::max
