/*
 * Passes attribution calls on to the native extension. `context` also serves as the ready flag:
 * while it is null `call` drops what it is given, and once it is set `setup` answers true at once.
 */
#include "jp/korvandell/tenjin/TenjinExtension.h"

#include "dromvel/core/Log.h"
#include "dromvel/utility/Device.h"
#include "jp/korvandell/ExtensionVersion.h"
#include "platform/Platform.h"

namespace jp::korvandell::tenjin {

namespace {

constexpr const char* EXTENSION_ID = "jp.korvandell.Tenjin";
constexpr const char* CLASS_NAME = "TenjinExtension";

}  // namespace

TenjinExtension::TenjinExtension() {
  if (!isSupported()) dromvel::Log::logInfo(CLASS_NAME, "Unsupported platform. All calls will be ignored.");
}

// Decides only the constructor's log line; `setup` goes by whether a context can be created.
bool TenjinExtension::isSupported() { return dromvel::Device::isIos() || dromvel::Device::isAndroid(); }

std::string TenjinExtension::extensionVersion() { return readExtensionVersion(EXTENSION_ID, CLASS_NAME); }

bool TenjinExtension::setup(const std::string& apiKey) {
  if (context) return true;
  auto created = platform::Platform::current().extensions().createContext(EXTENSION_ID);
  if (!created) return false;
  // Kept only once it has its key, so that a retry sets it up again.
  created->call("KRVTenjinSetup", {apiKey});
  context = std::move(created);
  return true;
}

void TenjinExtension::call(const std::string& function, const std::vector<platform::ExtensionValue>& arguments) {
  // The function name goes out as it is, without the extension's id in front.
  if (context) context->call(function, arguments);
}

}  // namespace jp::korvandell::tenjin
