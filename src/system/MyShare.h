#pragma once

#include <optional>

#include "runtime/Image.h"
#include "system/SystemBaseClass.h"

namespace platform {
class ShareSheet;
}

/// Opens the platform's share sheet, with the game paused for as long as it is up.
class MyShare : public SystemBaseClass {
 public:
  MyShare();
  void shareStrImage(const std::string& _msg, runtime::ImagePtr _img = nullptr,
                     const std::optional<std::string>& _url = {});

 private:
  platform::ShareSheet* sheet;
  runtime::ImagePtr picture;
};
