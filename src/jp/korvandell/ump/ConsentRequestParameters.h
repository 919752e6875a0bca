/*
 * Holds the plain values of a consent request; an empty optional marks a value left unset, which
 * is distinct from a chosen one such as DISABLED.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace jp::korvandell::ump {

enum class DebugGeography { DISABLED, EEA, NOT_EEA };

struct ConsentDebugSettings {
  std::optional<DebugGeography> debugGeography;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  std::optional<std::string> adMobAppId;
  std::optional<ConsentDebugSettings> consentDebugSettings;
};

}  // namespace jp::korvandell::ump
