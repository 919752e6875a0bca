#include "system/SaveData/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "dromvel/core/Log.h"

namespace WholeFile {
namespace {

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) ::close(number);
  }
  /// Negative if the file did not open; every call on it then fails.
  const int number;
};

bool writeAndSync(const std::string& path, const std::string& bytes) {
  // A link in its place would lead the bytes elsewhere, and would then be renamed into the place of the file.
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  for (std::size_t done = 0; done < bytes.size();) {
    const auto count = ::pwrite(file.number, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (count <= 0) return false;
    done += count;
  }
  return ::fsync(file.number) == 0;
}

bool removeJournals(const std::string& path) {
  for (const char* ending : {"-journal", "-wal", "-shm"}) {
    if (::unlink((path + ending).c_str()) != 0 && errno != ENOENT) return false;
  }
  return true;
}

/// Until then a rename may be undone by a power loss. The name is in place whether or not this works, so a failure is
/// only logged.
void syncFolderOf(const std::string& path) {
  const std::string folder = path.substr(0, path.rfind('/'));
  if (::fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).number) != 0) {
    dromvel::Log::logError("WholeFile", "syncFolderOf() @ " + folder + ": " + std::strerror(errno));
  }
}

}  // namespace

bool exists(const std::string& path) { return modificationTime(path).has_value(); }

std::optional<long long> modificationTime(const std::string& path) {
  struct stat facts;
  if (::stat(path.c_str(), &facts) != 0) return std::nullopt;
  return facts.st_mtim.tv_sec * 1'000'000'000LL + facts.st_mtim.tv_nsec;
}

std::optional<std::string> read(const std::string& path) {
  const Descriptor file(path, O_RDONLY);
  std::string bytes;
  std::array<char, 16384> block;
  while (const auto count = ::read(file.number, block.data(), block.size())) {
    if (count < 0) return std::nullopt;
    bytes.append(block.data(), count);
  }
  return bytes;
}

bool write(const std::string& path, const std::string& bytes) {
  const std::string side = path + ".new";
  if (writeAndSync(side, bytes) && move(side, path)) return true;
  ::unlink(side.c_str());
  return false;
}

bool copy(const std::string& from, const std::string& path) {
  const auto bytes = read(from);
  return bytes && write(path, *bytes);
}

bool move(const std::string& from, const std::string& path) {
  if (!removeJournals(path) || std::rename(from.c_str(), path.c_str()) != 0) return false;
  syncFolderOf(path);
  return true;
}

bool rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return false;
  const std::string journal = from + "-journal";
  if (exists(journal)) std::rename(journal.c_str(), (to + "-journal").c_str());
  syncFolderOf(to);
  return true;
}

void remove(const std::string& path) {
  ::unlink(path.c_str());
  removeJournals(path);
}

bool writable(const std::string& path) { return ::access(path.c_str(), W_OK) == 0; }

}  // namespace WholeFile
