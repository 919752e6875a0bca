#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "system/ErrorPanel.h"
#include "system/SaveData/SaveCheck.h"
#include "system/SaveData/SaveCodec.h"
#include "system/SaveData/SqlConnection.h"

/// The files under the save store: opening, writing, backup, recovery and import. A failure that it cannot mend puts up
/// the error panel and stops it; from then on it touches no file unless the player asks for the backup.
class OneSQL {
 public:
  struct Change {
    enum class Kind { Insert, Update, Delete };
    Kind kind;
    std::string key;
    SaveCodec::Encoded stored;
  };

  explicit OneSQL(const std::string& appPrefix);
  OneSQL(const OneSQL&) = delete;
  ~OneSQL();

  /// Every row as key, value and type.
  SqlRows load();
  /// All or nothing.
  bool write(const std::vector<Change>& changes);
  /// As write(), but the commit, which waits for the disk to keep it, runs on a thread of its own while the game goes
  /// on. False only if saving has stopped. Whatever is asked of the files next waits for the commit first, as
  /// settle() does: a commit that failed is told then, as write() tells it, and one that was made calls `written`.
  bool writeSoon(std::vector<Change> changes, std::function<void()> written);
  /// Waits for the commit of writeSoon(), if one is under way. False if it failed.
  bool settle();
  /// Whether the backup is up to date afterwards. Unless forced, it counts as such while this run has written nothing.
  bool backupEXE(bool force = false);
  std::optional<std::string> readBackup() const;
  /// Whether the save file at `path` can be trusted: the test that the save passes at start-up, and the one the backup
  /// is refreshed from. It reads the save table of this store; see SaveCheck.
  SaveCheck::Verdict examine(const std::string& path) const;

  /// Whether a value may be kept under a key.
  using ValueCheck = std::function<bool(const std::string& key, const SaveValue& value)>;
  /// Puts a save of our own making into the temporary file, with the rows of the downloaded bytes, if those are a sound
  /// save of ours that was sent under this key and whose every value passes.
  bool stageImport(const std::string& bytes, const std::string& savekey, const ValueCheck& fits);
  void discardImport();
  /// Makes the temporary file the save, and stays closed. After a failure saving goes on as before.
  bool commitImport();

 private:
  /// The numbers are shown to the player.
  enum class OpenError { None, Read, Write, Master };
  struct Writer {
    SqlConnection connIns;
    SqlConnection::Statement flushInsStmt, flushUpdStmt, flushDelStmt;
  };

  /// What to open, as the two files on the disk stand.
  enum class Start { Open, Restore, Offer, Afresh };

  void clearLeftovers();
  bool writable() const;
  void _open();
  Start chooseStart();
  bool setAside(const std::string& path);
  void _close();
  OpenError connect();
  void prepareWriter(SqlConnection connection);
  /// Throws SqlError; the connection then rolls the transaction back as it closes.
  void commit(const std::vector<Change>& changes);
  void keepOwnTable(SqlConnection& connection, const std::string& columns) const;
  bool reopen();
  bool hasTable(SqlConnection& connection) const;
  bool backupIsSound() const;
  bool mayRefreshBackup() const;
  /// Whether the file may be loaded as a save.
  bool isSoundSave(const std::string& path) const;
  void createTable(SqlConnection& connection) const;
  /// Throws on a database that does not open.
  std::optional<std::string> ownCopy(const std::string& bytes, const std::string& savekey,
                                     const ValueCheck& fits) const;
  bool restore();
  void offerBackup(OpenError error);
  void report(const SqlError& error);
  void reportWriteFailure();
  void reportWriteProtected();
  void disp_err_pop(const std::string& message, const std::string& label = {}, const std::function<void()>& onTap = {});

  const std::string table, selectAll;
  const std::string folder, dbFile, dbFileTmp, dbFileBackup, dbMster;
  /// Present exactly while saving works.
  std::optional<Writer> writer;
  std::optional<SqlConnection> conn, connMaster;
  bool backUpupdFlg = false;
  /// The commit of writeSoon(), which alone uses `writer` while it runs, and how it failed.
  std::thread pending;
  std::optional<SqlError> pendingError;
  /// Anything else the commit threw, thrown again on the game's thread as write() would have thrown it.
  std::exception_ptr pendingFault;
  std::function<void()> whenWritten;
  ErrorPanel panel;
};
