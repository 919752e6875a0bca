#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// How long the select music takes to fade on the way into a stage that has its own.
constexpr int OWN_MUSIC_FADE_MS = 500;

/// Whether a stage plays to its own music, or to silence, in place of the select music.
inline bool hasOwnMusic(std::string_view tag) {
  constexpr std::array TAGS{"KYOJIN", "DARUMA", "CHRISTMAS", "MAO",   "DATUGOKU", "SNAKE", "LONG",
                            "RUN",    "HOSHI",  "WARI",      "CANDY", "BAREBARE", "SUPER", "WHICH"};
  return std::find(TAGS.begin(), TAGS.end(), tag) != TAGS.end();
}
