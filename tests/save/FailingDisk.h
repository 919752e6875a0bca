#pragma once

/// While one exists, the calls that change files (write, sync, rename, unlink) are counted, in SQLite and in the game
/// alike, and the nth goes wrong.
class FailingDisk {
 public:
  enum class Fault {
    Once,    ///< That call fails with an input/output error.
    Full,    ///< That call and all later ones fail for lack of space.
    Killed,  ///< The process is killed there; a write gets half done first.
  };

  FailingDisk(Fault fault, int nth);
  FailingDisk(const FailingDisk&) = delete;
  ~FailingDisk();

  bool struck() const { return callsLeft <= 0; }
  /// For the intercepted calls: whether this one is to fail.
  bool strikes();

  const Fault fault;

 private:
  int callsLeft;
};
