#pragma once

#include "platform/services/ShareSheet.h"

namespace platform {

class Platform;

/// A desktop's share sheet: picture and text go into shared/ in the storage folder, and the text on the clipboard.
class FolderShareSheet final : public ShareSheet {
 public:
  explicit FolderShareSheet(Platform& platform) : platform(platform) {}
  std::string version() const override { return "desktop"; }
  void share(const Item& item) override;

 private:
  Platform& platform;
};

}  // namespace platform
