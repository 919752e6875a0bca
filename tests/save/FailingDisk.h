#pragma once

#include <string>
#include <vector>

/// While one exists, the calls that change files (write, sync, rename, unlink) are counted, in SQLite and in the game
/// alike and on any thread, and the nth goes wrong.
class FailingDisk {
 public:
  enum class Fault {
    Once,      ///< That call fails with an input/output error.
    Full,      ///< That call and all later ones fail for lack of space.
    Killed,    ///< The process is killed there; a write gets half done first.
    ReadOnly,  ///< From the start, `folder` is on a read-only file system; nothing else goes wrong.
    None,      ///< Nothing goes wrong; the calls are only written down.
  };

  FailingDisk(Fault fault, int nth);
  /// Fault::ReadOnly.
  explicit FailingDisk(std::string folder);
  FailingDisk(const FailingDisk&) = delete;
  ~FailingDisk();

  bool struck() const { return callsLeft <= 0; }
  /// For the intercepted calls: whether this one is to fail.
  bool strikes();
  /// For the intercepted calls that name a file: whether the file lies in the read-only folder.
  bool isReadOnly(const char* path) const;

  const Fault fault;
  /// Each counted call in turn, as "unlink PATH", "rename FROM TO", "write FILE", "sync FILE" or "sync FOLDER". A file
  /// that was opened before is named by its number.
  std::vector<std::string> calls;

 private:
  int callsLeft;
  const std::string folder;
};
