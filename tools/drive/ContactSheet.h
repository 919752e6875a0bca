#pragma once

#include <string>
#include <vector>

#include "drive/Session.h"

namespace drive {

/// Small captioned pictures of a run, in as many files as they need: FILE.png, FILE-2.png and so on.
class ContactSheet {
 public:
  explicit ContactSheet(std::string file) : file(std::move(file)) {}

  /// Adds the screen as it is now, unless it is the same as in the picture before.
  void add(Session& session, std::string caption);
  /// Writes the pictures that are left, and gives the names of all files. Throws if one cannot be written.
  const std::vector<std::string>& finish();

 private:
  struct Tile {
    runtime::Pixels picture;
    std::string caption;
  };
  void writePage();

  std::string file;
  std::vector<Tile> tiles;
  std::vector<std::string> written;
};

}  // namespace drive
