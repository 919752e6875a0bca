/*
 * Works out the operating system and the Apple model from the platform's descriptive texts. The
 * hardware queries build on the system test and look the model up in IosHardware.
 */
#include "dromvel/utility/Device.h"

#include <algorithm>

#include "dromvel/utility/IosHardware.h"
#include "platform/Platform.h"

namespace dromvel {

namespace {

const platform::DeviceFacts& facts() { return platform::Platform::current().device; }

bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// The first place where the family's name is followed by digits, a comma and digits.
std::string_view modelIdentifier(std::string_view text, std::string_view family) {
  const auto afterDigits = [&](std::size_t from) {
    // Turns npos into the text's length, as substr would throw on npos.
    return std::min(text.find_first_not_of("0123456789", from), text.size());
  };
  // In "iPhone OS 17; iPhone14,5" the first "iPhone" is followed by a space and skipped; the
  // second yields "iPhone14,5".
  for (auto at = text.find(family); at != text.npos; at = text.find(family, at + 1)) {
    const auto comma = afterDigits(at + family.size());
    if (text.substr(comma).starts_with(',')) return text.substr(at, afterDigits(comma + 1) - at);
  }
  return {};
}

}  // namespace

std::string_view Device::osName() {
  if (contains(facts().manufacturer, "iOS")) return OS_IOS;
  if (contains(facts().manufacturer, "Android")) return OS_ANDROID;
  return contains(facts().osDescription, "Windows") ? OS_WINDOWS : OS_OTHER;
}

bool Device::isIpad() { return isIos() && contains(facts().osDescription, "iPadOS"); }

std::optional<std::string_view> Device::hardware() {
  if (!isIos()) return std::nullopt;
  return IosHardware::find(modelIdentifier(facts().osDescription, isIpad() ? "iPad" : "iPhone"));
}

// Off iOS hardware() is nullopt, so isIos() must be tested before the dereference.
bool Device::hasNotch() { return isIos() && IosHardware::hasNotch(*hardware()); }
bool Device::hasDynamicIsland() { return isIos() && IosHardware::hasDynamicIsland(*hardware()); }

}  // namespace dromvel
