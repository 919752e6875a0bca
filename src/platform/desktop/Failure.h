#pragma once

#include <string>

namespace platform {

/// Tells of an error that stops the program, on stderr and, for someone who started it from a menu and so sees no
/// terminal, in a message box with the same words. With no display at all, stderr alone has them. Returns once the
/// box has been closed.
void tellFailure(const std::string& title, const std::string& words);

}  // namespace platform
