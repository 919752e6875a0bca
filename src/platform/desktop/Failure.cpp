#include "platform/desktop/Failure.h"

#include <SDL.h>

#include <iostream>

namespace platform {

void tellFailure(const std::string& title, const std::string& words) {
  std::cerr << "tamrick: " << words << std::endl;
  // It needs no window of ours, and fails at once where there is no display.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), words.c_str(), nullptr);
}

}  // namespace platform
