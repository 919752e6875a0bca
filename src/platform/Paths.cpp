/*
 * Finds the data folder from the running program's own location.
 */
#include "platform/Paths.h"

#include <filesystem>

namespace platform {

std::string Paths::findData() {
  namespace fs = std::filesystem;
  const auto programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  const auto beside = programFolder / "data";
  // With the program in /usr/bin and no art folder beside it, this gives /usr/share/tamrick.
  return fs::is_directory(beside / "art") ? beside : programFolder.parent_path() / "share" / "tamrick";
}

}  // namespace platform
