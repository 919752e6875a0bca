/*
 * Puts one C++ interface over a consent extension whose answers differ between iOS and Android.
 * Queries and requests go out through call(), which turns a null context or a caught exception
 * into an empty optional. Queries replace that with a default and then map the platform's numbers
 * or names to shared values. Results of requests come back separately as status events, which
 * onStatusEventHandler sorts onto the three outcome signals, with failures parsed from JSON by
 * emitFailure.
 */
#include "jp/korvandell/ump/UMP.h"

#include <map>
#include <nlohmann/json.hpp>

#include "dromvel/core/Log.h"
#include "dromvel/utility/Device.h"
#include "jp/korvandell/ExtensionVersion.h"
#include "jp/korvandell/ump/stub/UMPStub.h"
#include "platform/Platform.h"

namespace jp::korvandell::ump {

using dromvel::Device;
using dromvel::Log;
using nlohmann::json;
using platform::answerAs;
using platform::ExtensionValue;

namespace {

constexpr const char* EXTENSION_ID = "jp.korvandell.UMP";
constexpr const char* CLASS_NAME = "UMP";

FormError contextError() { return {.message = "Context is null."}; }

void warnUnsupported(const std::string& enumeration, const std::string& value) {
  Log::logWarning(CLASS_NAME, enumeration + ".convert() @ Unsupported value => " + value);
}

/// iOS numbers the errors of a request and of a form in two series; Android has one for both.
std::string errorName(int code, bool ofRequest) {
  using Names = std::map<int, const char*>;
  // On Android a request failure is looked up in the same table as a form failure, so code 1 gives
  // "internal_error" there but "internal" for a request on iOS.
  const bool requestSeries = ofRequest && Device::isIos();
  Names names;
  if (requestSeries) {
    names = {{1, "internal"}, {2, "invalid_app_id"}, {3, "network"}, {4, "misconfiguration"}};
  } else if (Device::isIos()) {
    names = {
        {5, "internal_error"}, {6, "already_used"}, {7, "unavailable"}, {8, "timeout"}, {9, "invalid_view_controller"}};
  } else if (Device::isAndroid()) {
    names = {{1, "internal_error"}, {2, "internet_error"}, {3, "invalid_operation"}, {4, "timeout"}};
  }
  // The check must come before the index: operator[] would insert a null pointer for an unknown
  // code, and a std::string cannot be built from null. An unlisted code such as 12 is logged and
  // returned as "12".
  if (names.contains(code)) return names[code];
  warnUnsupported(requestSeries ? "RequestErrorCode" : "FormErrorCode", std::to_string(code));
  return std::to_string(code);
}

/// A level that is no JSON object gives no event.
void emitFailure(const platform::Signal<const UMP::Outcome&>& signal, const std::string& level,
                 bool ofRequest = false) {
  // The last argument turns parse exceptions off. Malformed text then gives a discarded value,
  // which is no object either, so the one check below covers both cases.
  json object = json::parse(level, nullptr, false);
  if (!object.is_object()) return Log::logError(CLASS_NAME, "onStatusEventHandler() @ Unreadable level: " + level);
  // Indexing a non-const json object with a missing key adds a null, which fails the type test. A
  // level of {} therefore gives code 0, name "0" and an empty message instead of throwing.
  const int code = object["error_code"].is_number_integer() ? object["error_code"].get<int>() : 0;
  const std::string message = object["message"].is_string() ? object["message"].get<std::string>() : "";
  signal.emit(FormError{code, errorName(code, ofRequest), message});
}

}  // namespace

UMP::UMP() {
  if (Device::osName() == Device::OS_OTHER)
    Log::logError(CLASS_NAME, "Unsupported platform. All calls will be ignored.");
  if (Device::isIos() || Device::isAndroid()) {
    context = platform::Platform::current().extensions().createContext(EXTENSION_ID);
  } else {
    context = std::make_unique<UMPStub>();
  }
  if (!context) return;
  context->onStatus.connect(life, [this](const auto& code, const auto& level) { onStatusEventHandler(code, level); });
}

std::string UMP::VERSION() { return readExtensionVersion(EXTENSION_ID, CLASS_NAME); }

ConsentStatus UMP::getConsentStatus() {
  // The meanings of 1 and 2 are swapped between the platforms: 2 is REQUIRED on Android and
  // NOT_REQUIRED elsewhere, which is also how the stub's 2 is read. No answer counts as 0, hence
  // UNKNOWN.
  switch (const int value = answerAs<int>(call("GetConsentStatus").value_or(0))) {
    case 0:
      return ConsentStatus::UNKNOWN;
    case 1:
      return Device::isAndroid() ? ConsentStatus::NOT_REQUIRED : ConsentStatus::REQUIRED;
    case 2:
      return Device::isAndroid() ? ConsentStatus::REQUIRED : ConsentStatus::NOT_REQUIRED;
    case 3:
      return ConsentStatus::OBTAINED;
    default:
      warnUnsupported("ConsentStatus", std::to_string(value));
      return ConsentStatus::UNKNOWN;
  }
}

bool UMP::canRequestAds() { return answerAs<bool>(call("CanRequestAds").value_or(false)); }

bool UMP::isConsentFormAvailable() {
  constexpr int FORM_AVAILABLE = 1, FORM_UNAVAILABLE = 2;
  if (Device::isAndroid()) return answerAs<bool>(call("IsConsentFormAvailable").value_or(false));
  const int status = answerAs<int>(call("GetFormStatus").value_or(0));
  // 0 and 2 are known ways of saying that no form is ready and pass silently. A value such as 3 is
  // logged, and still gives false.
  if (status < 0 || status > FORM_UNAVAILABLE) warnUnsupported("FormStatus", std::to_string(status));
  return status == FORM_AVAILABLE;
}

std::string UMP::getPrivacyOptionsRequirementStatus() {
  // The native side answers with a number or with a name.
  const ExtensionValue value = call("GetPrivacyOptionsRequirementStatus").value_or(0);
  // Variants are equal only if they hold the same type, so the number and the name each need their
  // own comparison.
  if (value == ExtensionValue(1) || value == ExtensionValue("NOT_REQUIRED")) return "not_required";
  if (value == ExtensionValue(2) || value == ExtensionValue("REQUIRED")) return "required";
  if (value != ExtensionValue(0) && value != ExtensionValue("UNKNOWN")) {
    // get_if gives null when the value holds no int, and it is then logged as text.
    const int* number = std::get_if<int>(&value);
    warnUnsupported("PrivacyOptionsRequirementStatus", number ? std::to_string(*number) : answerAs<std::string>(value));
  }
  return "unknown";
}

std::string UMP::getDebugGeography() {
  constexpr const char* TEXTS[] = {"disabled", "eea", "not_eea"};
  const int value = answerAs<int>(call("GetDebugGeography").value_or(0));
  // Keeps the index inside TEXTS: 2 gives "not_eea", while 3 or -1 is logged and returned as
  // digits.
  if (value >= 0 && value < std::ssize(TEXTS)) return TEXTS[value];
  warnUnsupported("DebugGeography", std::to_string(value));
  return std::to_string(value);
}

bool UMP::isTestDevice() { return answerAs<bool>(call("IsTestDevice").value_or(false)); }

void UMP::requestConsentInfoUpdate() {
  call("RequestConsentInfoUpdate", {json{{"tagForUnderAgeOfConsent", false}}.dump()});
}

void UMP::loadConsentForm() {
  // Tests whether call() got through, not what was answered. The stub's empty value still fills
  // the optional and counts as success; the form's real outcome arrives as an event.
  if (!call("LoadConsentForm")) onConsentFormLoad.emit(contextError());
}

void UMP::show() {
  if (!call("Show")) onConsentFormDismissed.emit(contextError());
}

std::optional<ExtensionValue> UMP::call(const std::string& function, const std::vector<ExtensionValue>& arguments) {
  try {
    // The inner parentheses make a std::string first, since two char pointers cannot be added.
    // "Show" becomes "jp.korvandell.UMP.Show", whose ending the stub matches.
    if (context) return context->call(EXTENSION_ID + ("." + function), arguments);
  } catch (const std::runtime_error& error) {
    Log::logError(CLASS_NAME, function + "() @ " + error.what());
  }
  return std::nullopt;
}

void UMP::onStatusEventHandler(const std::string& code, const std::string& level) {
  if (code.empty()) return;
  if (code == "consent_info_update_success") return onConsentInfoUpdate.emit({});
  if (code == "consent_info_update_failure") return emitFailure(onConsentInfoUpdate, level, true);
  if (code == "consent_form_load_success") return onConsentFormLoad.emit({});
  if (code == "consent_form_load_failure") return emitFailure(onConsentFormLoad, level);
  // Matches the text anywhere in the code, so a longer code that contains it also counts as a
  // dismissal. An empty level means that the form closed without an error.
  if (code.find("consent_form_dismissed") != code.npos) {
    return level.empty() ? onConsentFormDismissed.emit({}) : emitFailure(onConsentFormDismissed, level);
  }
  Log::logWarning(CLASS_NAME, "onStatusEventHandler() @ Received unsupported status event. EventCode: " + code);
}

}  // namespace jp::korvandell::ump
