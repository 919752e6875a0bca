#pragma once

#include "platform/Extensions.h"

namespace jp::korvandell::ump {

/// Answers at once, in the numbers of iOS, as the native side does for a player who needs no consent.
class UMPStub final : public platform::ExtensionContext {
 public:
  platform::ExtensionValue call(const std::string& function, const std::vector<platform::ExtensionValue>&) override {
    constexpr int NOT_REQUIRED = 2, FORM_AVAILABLE = 1;
    if (function.ends_with(".GetConsentStatus")) return NOT_REQUIRED;
    if (function.ends_with(".GetPrivacyOptionsRequirementStatus")) return "NOT_REQUIRED";
    if (function.ends_with(".GetFormStatus")) return FORM_AVAILABLE;
    if (function.ends_with(".CanRequestAds")) return true;
    if (function.ends_with(".RequestConsentInfoUpdate")) onStatus.emit("consent_info_update_success", "");
    if (function.ends_with(".LoadConsentForm")) onStatus.emit("consent_form_load_success", "");
    if (function.ends_with(".Show")) onStatus.emit("consent_form_dismissed", "");
    return {};
  }
};

}  // namespace jp::korvandell::ump
