/*
 * Keeps a list of the platforms that exist, so that the newest can be found from anywhere, and
 * gives each its data folder and default services.
 */
#include "platform/Platform.h"

#include <stdexcept>
#include <vector>

#include "platform/services/FolderShareSheet.h"
#include "platform/services/Tracking.h"

namespace platform {

namespace {
std::vector<Platform*> living;
}

Platform::Platform() {
  paths.data = Paths::findData();
  services.tracking = std::make_shared<AuthorisedTracking>();
  services.shareSheet = std::make_shared<FolderShareSheet>(*this);
  living.push_back(this);
}

// Erasing by value lets platforms be destroyed in an order other than last made, first gone.
Platform::~Platform() { std::erase(living, this); }

bool Platform::exists() { return !living.empty(); }

Platform& Platform::current() {
  if (!exists()) throw std::logic_error("there is no platform");
  return *living.back();
}

void Platform::poll() {
  http().poll();
  audio().poll();
}

}  // namespace platform
