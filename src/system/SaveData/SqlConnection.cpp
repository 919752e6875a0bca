/*
 * Wraps SQLite so that result codes turn into exceptions and rows into vectors of texts. A
 * database from a file or from bytes is first opened with restricted features and then verified,
 * before the caller gets the connection. Statements bind their parameters, step to the end and
 * reset, which is also where an error during stepping surfaces.
 */
#include "system/SaveData/SqlConnection.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>

namespace {

// Must directly follow the call it judges, since the message and the errno are those of the
// connection's latest failure.
void check(sqlite3* database, int result) {
  if (result != SQLITE_OK) throw SqlError(result, sqlite3_errmsg(database), sqlite3_system_errno(database));
}

// Anything but a number is bound as its text: true as "true", and null as an empty text, not as
// NULL.
int bindValue(sqlite3_stmt* statement, int position, const SaveValue& value) {
  if (!value.isNumber()) {
    const std::string text = value.toText();
    // The text dies with this block, so SQLITE_TRANSIENT has SQLite make its own copy.
    return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  // Bound as a real, 5 would be stored as "5.0".
  const bool whole = static_cast<double>(value.toInt64()) == value.toNumber();
  // 2.5 is cut to 2 and fails the comparison, so it is bound as a real. So is a number beyond 64
  // bits, for which toInt64() gives 0.
  return whole ? sqlite3_bind_int64(statement, position, value.toInt64())
               : sqlite3_bind_double(statement, position, value.toNumber());
}

SaveValue readCell(sqlite3_stmt* statement, int column) {
  // This converts the cell to text, so an integer 5 is read as "5". It has to precede
  // sqlite3_column_bytes(), which then gives the length of that text.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (!text) return nullptr;
  return std::string(text, sqlite3_column_bytes(statement, column));
}

}  // namespace

bool SqlError::isStorageFailure() const {
  return code == SQLITE_IOERR || code == SQLITE_FULL || code == SQLITE_CANTOPEN;
}

bool SqlError::isWriteProtected() const {
  // An extended code carries its primary code in the low byte: 1032 & 0xff is 8, SQLITE_READONLY.
  // The errno is consulted as well because a forbidden folder can show up as a mere failure to
  // open.
  const int primary = code & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_PERM || systemError == EACCES || systemError == EPERM ||
         systemError == EROFS;
}

std::string SqlError::message() const { return sqlite3_errstr(code); }

SqlConnection::Statement::Statement(sqlite3_stmt* prepared) : handle(prepared, sqlite3_finalize) {}

SqlRows SqlConnection::Statement::run(const std::vector<SaveValue>& parameters) {
  sqlite3_stmt* statement = handle.get();
  sqlite3* database = sqlite3_db_handle(statement);
  // SQLite counts parameters from 1. A reset does not clear bindings, so a second run with fewer
  // parameters reuses the earlier values for the rest.
  for (int position = 1; const auto& value : parameters) check(database, bindValue(statement, position++, value));
  SqlRows rows;
  // The loop ends both on completion and on an error; only the check after it tells them apart.
  while (sqlite3_step(statement) == SQLITE_ROW) {
    auto& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) row.push_back(readCell(statement, column));
  }
  // The reset repeats the error of a step that failed.
  check(database, sqlite3_reset(statement));
  return rows;
}

SqlConnection::SqlConnection(const std::string& path, Mode mode) : handle(nullptr, sqlite3_close) {
  open(path, mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  verify();
}

SqlConnection SqlConnection::inMemory() {
  SqlConnection connection;
  connection.open(":memory:", SQLITE_OPEN_READWRITE);
  return connection;
}

SqlConnection SqlConnection::copyOf(const std::string& bytes) {
  SqlConnection connection = inMemory();
  // The buffer must come from SQLite's allocator, because SQLite is going to free it.
  auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
  // An allocation of zero bytes also gives null, so empty input ends here.
  if (!copy) throw SqlError(SQLITE_NOTADB, "nothing to read");
  std::copy(bytes.begin(), bytes.end(), copy);
  const auto size = static_cast<sqlite3_int64>(bytes.size());
  sqlite3* database = connection.handle.get();
  // SQLite frees the copy, also when this fails.
  check(database, sqlite3_deserialize(database, "main", copy, size, size,
                                      SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY));
  // Must follow the deserialization, which replaces the empty main database that inMemory()
  // opened.
  connection.verify();
  return connection;
}

std::string SqlConnection::bytes() {
  sqlite3_int64 size = 0;
  // Without flags SQLite hands out a copy that belongs to the caller, hence sqlite3_free.
  const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> whole(sqlite3_serialize(handle.get(), "main", &size, 0),
                                                                      sqlite3_free);
  if (!whole) throw SqlError(SQLITE_NOMEM, "cannot serialize");
  return {whole.get(), whole.get() + size};
}

SqlConnection::SqlConnection() : handle(nullptr, sqlite3_close) {}

void SqlConnection::open(const std::string& path, int flags) {
  sqlite3* database = nullptr;
  const int result = sqlite3_open_v2(path.c_str(), &database, flags, nullptr);
  // SQLite usually returns a connection even when opening fails. Owning it before the check gets
  // it closed when the check throws, and lets the check read the message from it.
  handle.reset(database);
  check(database, result);
  check(database, sqlite3_db_config(database, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr));
  // Switched off before the first statement runs, so that nothing defined in the file's schema
  // takes effect during verification either.
  for (int feature : {SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW}) {
    check(database, sqlite3_db_config(database, feature, 0, nullptr));
  }
}

// Opening does not yet read the file, so one that is no database is first noticed by these
// statements. An intact database answers quick_check with a single row "ok"; other rows describe
// damage.
void SqlConnection::verify() {
  execute("PRAGMA cell_size_check = ON");
  if (execute("PRAGMA quick_check") != SqlRows{{"ok"}}) throw SqlError(SQLITE_CORRUPT, "quick_check failed");
}

SqlConnection::Statement SqlConnection::prepare(const std::string& sql) {
  sqlite3_stmt* prepared = nullptr;
  // Only the first statement in the text is compiled.
  check(handle.get(), sqlite3_prepare_v2(handle.get(), sql.c_str(), -1, &prepared, nullptr));
  return Statement(prepared);
}
