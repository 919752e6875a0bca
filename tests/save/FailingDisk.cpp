/*
 * Takes the place of the C library's calls that write, sync, rename, delete and open files, and
 * hands them on to the kernel. The counted ones pass through intercept, which records the call
 * with the current FailingDisk and lets strikes() decide between performing it, failing it and
 * killing the process. Refusals for a read-only folder are decided earlier, from the path, and are
 * not recorded. With no FailingDisk alive, the calls go straight through.
 */
#include "save/FailingDisk.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fcntl.h>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>

namespace {

// On every thread, as the game commits a save made in play on a thread of its own.
std::atomic<FailingDisk*> current = nullptr;

long intercept(const std::string& call, auto perform, auto halfDone) {
  FailingDisk* const disk = current;
  if (!disk) return perform();
  disk->calls.push_back(call);
  // strikes() counts down as it answers, so it is asked just once for a call.
  if (!disk->strikes()) return perform();
  if (disk->fault == FailingDisk::Fault::Killed) {
    halfDone();
    // SIGKILL cannot be caught, so no destructor or exit handler tidies up, as in a sudden death.
    std::raise(SIGKILL);
  }
  errno = disk->fault == FailingDisk::Fault::Full ? ENOSPC : EIO;
  return -1;
}

int intercept(const std::string& call, auto perform) {
  return static_cast<int>(intercept(call, perform, [] {}));
}

std::string fileOf(int file) {
  struct stat facts;
  const bool folder = fstat(file, &facts) == 0 && S_ISDIR(facts.st_mode);
  return folder ? "FOLDER" : std::to_string(file);
}

int readOnlyError() {
  errno = EROFS;
  return -1;
}

}  // namespace

// With nth 2, the first call leaves 1 and passes, and the second leaves 0 and fails. The third
// leaves -1: it passes under Once but fails under Full, as struck() stays true.
FailingDisk::FailingDisk(Fault fault, int nth) : fault(fault), callsLeft(nth) { current = this; }

FailingDisk::FailingDisk(std::string folder) : fault(Fault::ReadOnly), callsLeft(0), folder(std::move(folder)) {
  current = this;
}

FailingDisk::~FailingDisk() { current = nullptr; }

bool FailingDisk::strikes() {
  if (fault == Fault::ReadOnly || fault == Fault::None) return false;
  return --callsLeft == 0 || (struck() && fault == Fault::Full);
}

bool FailingDisk::isReadOnly(const char* path) const {
  return fault == Fault::ReadOnly && std::string_view(path).starts_with(folder);
}

// The program's own definitions take the place of the C library's, for shared libraries too.
extern "C" {

ssize_t pwrite64(int file, const void* bytes, size_t size, off64_t offset) {
  // A direct system call, since calling pwrite64 by name would come back here. Killed at a write
  // of 4096 bytes, the file gets the first 2048.
  const auto put = [&](size_t count) { return syscall(SYS_pwrite64, file, bytes, count, offset); };
  return intercept(
      "write " + std::to_string(file), [&] { return put(size); }, [&] { put(size / 2); });
}

ssize_t pwrite(int file, const void* bytes, size_t size, off_t offset) { return pwrite64(file, bytes, size, offset); }

int fsync(int file) {
  return intercept("sync " + fileOf(file), [&] { return syscall(SYS_fsync, file); });
}

int fdatasync(int file) {
  return intercept("sync " + fileOf(file), [&] { return syscall(SYS_fdatasync, file); });
}

int rename(const char* from, const char* to) noexcept {
  if (current && (current.load()->isReadOnly(from) || current.load()->isReadOnly(to))) return readOnlyError();
  // renameat is not replaced here, so this does not call itself; unlinkat serves unlink in the
  // same way.
  return intercept(std::string("rename ") + from + " " + to, [&] { return renameat(AT_FDCWD, from, AT_FDCWD, to); });
}

int unlink(const char* path) noexcept {
  if (current && current.load()->isReadOnly(path)) return readOnlyError();
  return intercept(std::string("unlink ") + path, [&] { return unlinkat(AT_FDCWD, path, 0); });
}

int open64(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = flags & (O_CREAT | O_TMPFILE) ? va_arg(rest, mode_t) : 0;
  va_end(rest);
  // O_RDONLY has none of these bits, so plain reading still works in the read-only folder.
  const bool writes = flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC);
  if (writes && current && current.load()->isReadOnly(path)) return readOnlyError();
  return static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

int open(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = flags & (O_CREAT | O_TMPFILE) ? va_arg(rest, mode_t) : 0;
  va_end(rest);
  return open64(path, flags, mode);
}

int access(const char* path, int mode) noexcept {
  if (mode & W_OK && current && current.load()->isReadOnly(path)) return readOnlyError();
  return static_cast<int>(syscall(SYS_faccessat, AT_FDCWD, path, mode));
}
}
