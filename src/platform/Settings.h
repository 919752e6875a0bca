#pragma once

#include <string>

namespace platform {

/// What the command line sets. A host is a bare name with an optional port ("example.test:8443"). With none set,
/// nothing leaves the machine.
struct Settings {
  /// The maker's web host: API, save transfer, own advertisements, links.
  std::string domain;
  /// The host of the APNs registration.
  std::string pushDomain;
  /// The host of the FCM token upload.
  std::string fcmDomain;
  /// The host of the privacy page.
  std::string corporateDomain;
  /// The whole address of the maker's social-media page.
  std::string socialPage;
  /// The advertising network's host whose links stay inside the own-ad web views.
  std::string idSyncHost;
  /// The attribution SDK's API key.
  std::string attributionKey;
  /// A PEM file of certificate authorities to trust in place of the system's.
  std::string caFile;
  /// Opens the save-transfer dialog at start-up.
  bool transfer = false;
};

}  // namespace platform
