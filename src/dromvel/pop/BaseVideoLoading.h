#pragma once

#include "dromvel/core/BaseClipClass.h"

namespace dromvel {

/// The overlay shown while a video loads. It only records a cancel; its owner polls for that and decides. Its own
/// timeline is the loading animation.
class BaseVideoLoading : public BaseClipClass {
 public:
  /// Raises the overlay to the top and forgets an earlier cancel.
  void show();
  void close();
  bool isCancel() const { return _isCancel; }

 protected:
  /// Hidden at first, with its origin at `centre`.
  explicit BaseVideoLoading(const char* symbol, runtime::Point centre = {320, 560});
  void setCancelButton(runtime::DisplayObject& cancelBtn);

 private:
  bool _isCancel = false;
};

}  // namespace dromvel
