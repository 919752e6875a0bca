#include "save/FailingDisk.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <fcntl.h>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace {

thread_local FailingDisk* current = nullptr;

long intercept(auto call, auto halfDone) {
  if (!current || !current->strikes()) return call();
  if (current->fault == FailingDisk::Fault::Killed) {
    halfDone();
    std::raise(SIGKILL);
  }
  errno = current->fault == FailingDisk::Fault::Full ? ENOSPC : EIO;
  return -1;
}

int intercept(auto call) {
  return static_cast<int>(intercept(call, [] {}));
}

}  // namespace

FailingDisk::FailingDisk(Fault fault, int nth) : fault(fault), callsLeft(nth) { current = this; }

FailingDisk::~FailingDisk() { current = nullptr; }

bool FailingDisk::strikes() { return --callsLeft == 0 || (struck() && fault == Fault::Full); }

// The program's own definitions take the place of the C library's, for shared libraries too.
extern "C" {

ssize_t pwrite64(int file, const void* bytes, size_t size, off64_t offset) {
  const auto put = [&](size_t count) { return syscall(SYS_pwrite64, file, bytes, count, offset); };
  return intercept([&] { return put(size); }, [&] { put(size / 2); });
}

ssize_t pwrite(int file, const void* bytes, size_t size, off_t offset) { return pwrite64(file, bytes, size, offset); }

int fsync(int file) {
  return intercept([&] { return syscall(SYS_fsync, file); });
}

int fdatasync(int file) {
  return intercept([&] { return syscall(SYS_fdatasync, file); });
}

int rename(const char* from, const char* to) noexcept {
  return intercept([&] { return renameat(AT_FDCWD, from, AT_FDCWD, to); });
}

int unlink(const char* path) noexcept {
  return intercept([&] { return unlinkat(AT_FDCWD, path, 0); });
}
}
