#pragma once

#include <string>

/// The occasion of an interstitial.
enum class InterAdType {
  HOUCHI,  ///< Idleness.
  CHUDAN,  ///< The resume after a pause.
  SCENE_CHANGE,
  ANY,
};

inline std::string toText(InterAdType type) {
  constexpr const char* TEXTS[] = {"Houchi", "Chudan", "SceneChange", "Any"};
  return TEXTS[static_cast<int>(type)];
}
