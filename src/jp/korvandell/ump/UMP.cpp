#include "jp/korvandell/ump/UMP.h"

#include <map>
#include <nlohmann/json.hpp>

#include "dromvel/core/Log.h"
#include "dromvel/utility/Device.h"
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

void warnUnsupported(const std::string& enumeration, int value) {
  Log::logWarning(CLASS_NAME, enumeration + ".convert() @ Unsupported value => " + std::to_string(value));
}

/// iOS numbers the errors of a request and of a form in two series; Android has one for both.
std::string errorName(int code, bool ofRequest) {
  using Names = std::map<int, const char*>;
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
  if (names.contains(code)) return names[code];
  warnUnsupported(requestSeries ? "RequestErrorCode" : "FormErrorCode", code);
  return std::to_string(code);
}

/// A level that is no JSON object gives no event.
void emitFailure(const platform::Signal<const UMP::Outcome&>& signal, const std::string& level,
                 bool ofRequest = false) {
  json object = json::parse(level, nullptr, false);
  if (!object.is_object()) return Log::logError(CLASS_NAME, "onStatusEventHandler() @ Unreadable level: " + level);
  const int code = object["error_code"].is_number_integer() ? object["error_code"].get<int>() : 0;
  const std::string message = object["message"].is_string() ? object["message"].get<std::string>() : "";
  signal.emit(FormError{code, errorName(code, ofRequest), message});
}

json toJSON(const ConsentRequestParameters& params) {
  json object{{"tagForUnderAgeOfConsent", params.tagForUnderAgeOfConsent}};
  if (params.adMobAppId) object["adMobAppId"] = *params.adMobAppId;
  if (const auto& debug = params.consentDebugSettings) {
    json& settings = object["consentDebugSettings"] = json::object();
    if (debug->debugGeography) settings["debugGeography"] = static_cast<int>(*debug->debugGeography);
    if (!debug->testDeviceHashedIds.empty()) settings["testDeviceHashedIds"] = debug->testDeviceHashedIds;
  }
  return object;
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

std::string UMP::VERSION() {
  return platform::Platform::current().extensions().version(EXTENSION_ID).value_or("ERROR");
}

ConsentStatus UMP::getConsentStatus() {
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
      warnUnsupported("ConsentStatus", value);
      return ConsentStatus::UNKNOWN;
  }
}

bool UMP::canRequestAds() { return answerAs<bool>(call("CanRequestAds").value_or(false)); }

bool UMP::isConsentFormAvailable() {
  constexpr int FORM_AVAILABLE = 1;
  if (Device::isAndroid()) return answerAs<bool>(call("IsConsentFormAvailable").value_or(false));
  return answerAs<int>(call("GetFormStatus").value_or(0)) == FORM_AVAILABLE;
}

void UMP::requestConsentInfoUpdate(const ConsentRequestParameters& params) {
  call("RequestConsentInfoUpdate", {toJSON(params).dump()});
}

void UMP::loadConsentForm() {
  if (!call("LoadConsentForm")) onConsentFormLoad.emit(contextError());
}

void UMP::show() {
  if (!call("Show")) onConsentFormDismissed.emit(contextError());
}

std::optional<ExtensionValue> UMP::call(const std::string& function, const std::vector<ExtensionValue>& arguments) {
  try {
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
  if (code.find("consent_form_dismissed") != code.npos) {
    return level.empty() ? onConsentFormDismissed.emit({}) : emitFailure(onConsentFormDismissed, level);
  }
  Log::logWarning(CLASS_NAME, "onStatusEventHandler() @ Received unsupported status event. EventCode: " + code);
}

}  // namespace jp::korvandell::ump
