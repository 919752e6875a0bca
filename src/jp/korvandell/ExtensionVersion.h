#pragma once

#include "dromvel/core/Log.h"
#include "platform/Extensions.h"
#include "platform/Platform.h"

namespace jp::korvandell {

/// The version in a native extension's descriptor; "ERROR", and a log line under `tag`, if it cannot be read.
inline std::string readExtensionVersion(const std::string& extensionId, const char* tag) {
  const auto version = platform::Platform::current().extensions().version(extensionId);
  if (!version) dromvel::Log::logError(tag, "getExtensionVersion() @ The extension's descriptor cannot be read.");
  return version.value_or("ERROR");
}

}  // namespace jp::korvandell
