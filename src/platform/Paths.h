#pragma once

#include <string>

namespace platform {

/// Folders, each without a closing slash.
struct Paths {
  /// What the game ships with: art/, sound/, textfile/ and so on. Read only.
  std::string data;
  /// Where the game keeps its files. The host has tried to create it.
  std::string storage;

  /// data/ beside the running program, or ../share/tamrick when it is installed.
  static std::string findData();
};

}  // namespace platform
