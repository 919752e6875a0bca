#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Signal.h"

namespace platform {

class ShareSheet {
 public:
  struct Item {
    std::string text;
    std::vector<unsigned char> png;  ///< Empty without a picture.
    std::optional<std::string> url;
  };
  struct Event {
    std::string type;  ///< "complete", "cancelled", "failed" or "closed".
    std::string activityType, error;
  };

  virtual ~ShareSheet() = default;
  virtual std::string version() const = 0;
  /// Throws std::runtime_error if the sheet cannot be opened; then no event follows.
  virtual void share(const Item& item) = 0;

  Signal<const Event&> onOutcome;
  /// Follows every sheet, whatever its outcome.
  Signal<const Event&> onClosed;
  /// A sheet with no window of its own has put the item into this folder, or nowhere if that failed. The game tells
  /// the player, and then calls dismiss().
  Signal<const std::optional<std::string>&> onNotice;
  void dismiss() { onClosed.emit({"closed"}); }
};

}  // namespace platform
