#pragma once

#include <string>

namespace platform {

/// Keeps a second game out of the save folder, where each would write its own progress over the other's. It leaves no
/// file behind, and ends with its process however that ends.
class FolderLock {
 public:
  /// Throws if the folder is in use. On a file system without locks it does nothing.
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  const int descriptor;
};

}  // namespace platform
