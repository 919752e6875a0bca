#pragma once

#include <memory>

namespace platform {

class AnalyticsSdk;
class LocalNotifications;
class Push;
class ShareSheet;
class Tracking;

/// The services of a phone. Null is "not supported here". A platform starts with a desktop's; replace them before
/// the game starts.
struct Services {
  std::shared_ptr<Tracking> tracking;  ///< Never null.
  std::shared_ptr<Push> push;
  std::shared_ptr<LocalNotifications> localNotifications;
  std::shared_ptr<AnalyticsSdk> analytics;
  std::shared_ptr<ShareSheet> shareSheet;
};

}  // namespace platform
