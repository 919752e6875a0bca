/*
 * Holds an exclusive flock on the folder itself until its descriptor is closed.
 */
#include "platform/desktop/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace platform {

FolderLock::FolderLock(const std::string& folder)
    : descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  // A failed open gives -1 and flock then EBADF, so that case also goes on without a lock.
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  ::close(descriptor);
  throw std::runtime_error("the game is already running with the save folder " + folder);
}

FolderLock::~FolderLock() {
  if (descriptor >= 0) ::close(descriptor);
}

}  // namespace platform
