#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "system/SaveValue.h"

struct sqlite3;
struct sqlite3_stmt;

/// Never leaves the save store.
struct SqlError : std::runtime_error {
  SqlError(int code, const std::string& description, int systemError = 0)
      : std::runtime_error(description), code(code), systemError(systemError) {}
  /// The disk is full or failing, rather than the database or the statement at fault.
  bool isStorageFailure() const;
  /// The file or its folder may be read but not written.
  bool isWriteProtected() const;
  /// SQLite's own words for the code.
  std::string message() const;
  int code;
  /// The errno of the call that failed beneath SQLite, if any.
  int systemError;
};

/// Cells are texts, or null for NULL.
using SqlRows = std::vector<std::vector<SaveValue>>;

/// An open SQLite database. No file is trusted: its triggers and views do not run. Failures throw SqlError.
class SqlConnection {
 public:
  enum class Mode { ReadOnly, ReadWriteCreate };

  /// Must end before its connection.
  class Statement {
   public:
    /// Binds texts and numbers by position and runs to the end.
    SqlRows run(const std::vector<SaveValue>& parameters = {});

   private:
    friend class SqlConnection;
    explicit Statement(sqlite3_stmt* prepared);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle;
  };

  /// SQLite itself opens any file; this also has it pass the integrity check.
  SqlConnection(const std::string& path, Mode mode);
  /// An empty database that lives only in memory.
  static SqlConnection inMemory();
  /// A read-only database in memory made from a file's bytes, under the same checks as a file.
  static SqlConnection copyOf(const std::string& bytes);
  /// The whole database, as its file would hold it.
  std::string bytes();

  Statement prepare(const std::string& sql);
  SqlRows execute(const std::string& sql, const std::vector<SaveValue>& parameters = {}) {
    return prepare(sql).run(parameters);
  }

 private:
  SqlConnection();
  void open(const std::string& path, int flags);
  void verify();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle;
};
