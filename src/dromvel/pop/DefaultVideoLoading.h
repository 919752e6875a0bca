/*
 * Supplies the ready-made loading overlay, with its cancel button connected and its English
 * artwork for every language but "ja".
 */
#pragma once

#include "dromvel/pop/BaseVideoLoading.h"

namespace dromvel {

class DefaultVideoLoading final : public BaseVideoLoading {
 public:
  explicit DefaultVideoLoading(const std::string& lang = "ja") : BaseVideoLoading("DefaultVideoLoading") {
    setCancelButton(clip("cancelButton"));
    clip("popBase").gotoAndStop(lang == "ja" ? "ja" : "en");
  }
};

}  // namespace dromvel
