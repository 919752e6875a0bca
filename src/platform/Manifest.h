#pragma once

#include <string>

namespace platform {

/// What the application's package declares.
struct Manifest {
  /// The application's version; empty if it cannot be read.
  std::string versionNumber;
  /// The major version of the runtime it was packaged for; 0 if it cannot be read.
  int runtimeVersion = 0;
  /// The APNs environment it is entitled to: "production", "development", or empty for none.
  std::string pushEnvironment;

  static Manifest ofThisBuild();
};

}  // namespace platform
