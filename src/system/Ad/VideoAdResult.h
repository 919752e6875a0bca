#pragma once

#include <string>

enum class VideoAdResult {
  FINISHED,  ///< Watched; for a rewarded video, the reward is earned.
  CANCELED,  ///< The player closed the video before the reward, or gave up waiting for it.
  FAILED,    ///< No video could be shown.
  TIMEOUT,   ///< No rewarded video became ready in time.
};

inline std::string toText(VideoAdResult result) {
  constexpr const char* TEXTS[] = {"finished", "canceled", "failed", "timeout"};
  return TEXTS[static_cast<int>(result)];
}
