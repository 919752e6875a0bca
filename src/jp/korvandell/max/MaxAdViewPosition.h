#pragma once

#include <string>

namespace jp::korvandell::max {

/// A fixed place on the screen for a banner.
enum class MaxAdViewPosition {
  TOP_LEFT,
  TOP_CENTER,
  TOP_RIGHT,
  CENTER_LEFT,
  CENTERED,
  CENTER_RIGHT,
  BOTTOM_LEFT,
  BOTTOM_CENTER,
  BOTTOM_RIGHT,
};

/// The text that the native side knows the position by.
inline std::string getPosition(MaxAdViewPosition position) {
  constexpr const char* TEXTS[] = {"top_left",     "top_center",  "top_right",     "center_left", "centered",
                                   "center_right", "bottom_left", "bottom_center", "bottom_right"};
  return TEXTS[static_cast<int>(position)];
}

}  // namespace jp::korvandell::max
