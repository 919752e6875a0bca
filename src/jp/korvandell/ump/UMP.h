#pragma once

#include "jp/korvandell/ump/FormError.h"
#include "platform/Extensions.h"

namespace jp::korvandell::ump {

enum class ConsentStatus { UNKNOWN, NOT_REQUIRED, REQUIRED, OBTAINED };

inline std::string toText(ConsentStatus status) {
  constexpr const char* TEXTS[] = {"unknown", "not_required", "required", "obtained"};
  return TEXTS[static_cast<int>(status)];
}

/// The game's side of the consent extension; off iOS and Android, UMPStub answers in its place. An answer may come
/// before its request has returned, so listen first. Without a context, queries give their defaults and the form
/// fails at once.
class UMP {
 public:
  /// Nothing for a success.
  using Outcome = std::optional<FormError>;

  UMP();
  /// "ERROR" if the extension's descriptor cannot be read.
  static std::string VERSION();

  ConsentStatus getConsentStatus();
  bool canRequestAds();
  bool isConsentFormAvailable();

  // Only for the status log.
  std::string getPrivacyOptionsRequirementStatus();
  std::string getDebugGeography();
  bool isTestDevice();

  void requestConsentInfoUpdate();
  void loadConsentForm();
  /// Shows the loaded form.
  void show();

  platform::Signal<const Outcome&> onConsentInfoUpdate, onConsentFormLoad, onConsentFormDismissed;

 private:
  /// Nothing if there is no context or the call fails.
  std::optional<platform::ExtensionValue> call(const std::string& function,
                                               const std::vector<platform::ExtensionValue>& arguments = {});
  void onStatusEventHandler(const std::string& code, const std::string& level);

  std::unique_ptr<platform::ExtensionContext> context;
  platform::Lifetime life;
};

}  // namespace jp::korvandell::ump
