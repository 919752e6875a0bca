#include "system/OneSQL.h"

#include <glib.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#include "dromvel/core/Log.h"
#include "dromvel/utility/Device.h"
#include "dromvel/utility/Str.h"
#include "platform/Platform.h"
#include "system/SaveData/WholeFile.h"

using platform::Platform;
using Mode = SqlConnection::Mode;
using Verdict = SaveCheck::Verdict;

namespace {

constexpr long long FREE_SPACE_MIN = 50'000'000;
/// How the save table is declared; a table declared otherwise is not ours.
constexpr const char* SAVE_COLUMNS = " (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))";

const std::string RESTART_STEPS =
    "下記の手順を実施して下さい。\n"
    "\n 【手順その１】\nアプリを再起動してください。\n"
    "\n 【手順その２】\nアプリを再起動してもこのエラーが発生する場合は、\n"
    "端末の電源を再起動し、アプリを起動してください。\n";

std::string storagePath(const std::string& name) { return Platform::current().paths.storage + "/" + name; }

std::string freeSpaceLine() {
  return "残容量：" + dromvel::Str::numberFormat(Platform::current().freeSpace()) + " byte";
}

std::string errorCodeLine(int code) { return "\n エラーコード：" + std::to_string(code) + "　"; }

std::tm localTime(long long ms) {
  const std::time_t local = ms / 1000 + Platform::current().clock().utcOffsetSeconds(ms);
  std::tm date{};
  gmtime_r(&local, &date);
  return date;
}

std::string fileDateToString(const std::string& path) {
  const auto nanoseconds = WholeFile::modificationTime(path);
  if (!nanoseconds) return "バックアップなし";
  const std::tm date = localTime(*nanoseconds / 1'000'000);
  using std::to_string;
  return to_string(date.tm_year + 1900) + "年" + to_string(date.tm_mon + 1) + "月" + to_string(date.tm_mday) + "日 " +
         to_string(date.tm_hour) + "時" + to_string(date.tm_min) + "分" + to_string(date.tm_sec) + "秒";
}

/// "tamrickDB.db" becomes "tamrickDB_unreadable_20261229-085012.db", with "-2" and so on after it if that is taken.
std::string asideName(const std::string& path) {
  const std::tm date = localTime(Platform::current().clock().epochMs());
  std::array<char, 32> stamp;
  std::strftime(stamp.data(), stamp.size(), "_unreadable_%Y%m%d-%H%M%S", &date);
  const auto dot = path.rfind('.');
  const std::string stem = path.substr(0, dot) + stamp.data(), ending = path.substr(dot);
  std::string name = stem + ending;
  for (int n = 2; WholeFile::exists(name) || WholeFile::exists(name + "-journal"); ++n) {
    name = stem + "-" + std::to_string(n) + ending;
  }
  return name;
}

void log(const std::string& text) { dromvel::Log::logInfo("OneSQL", text); }
void logError(const std::string& text) { dromvel::Log::logError("OneSQL", text); }

/// Whether the database work ran through and found nothing wrong.
bool passes(const std::function<bool()>& work) {
  try {
    return work();
  } catch (const SqlError&) {
    return false;
  }
}

}  // namespace

OneSQL::OneSQL(const std::string& appPrefix)
    : table("etc_data_" + appPrefix),
      selectAll("SELECT key, value, type FROM " + table),
      folder(Platform::current().paths.storage),
      dbFile(storagePath(appPrefix + "DB.db")),
      dbFileTmp(storagePath(appPrefix + "DB.dbtmp")),
      dbFileBackup(storagePath(appPrefix + "DB_BACKUP.db")),
      dbMster(Platform::current().paths.data + "/" + appPrefix + "DB_Master.db") {
  clearLeftovers();
  if (Platform::current().freeSpace() < FREE_SPACE_MIN) {
    disp_err_pop("空き容量が不足しています。\n50MB 以上の空き容量が必要です\n" + freeSpaceLine());
  } else if (!WholeFile::exists(dbMster) && !dromvel::Device::isWindows()) {
    disp_err_pop("マスターデータが存在しません");
  } else if (!writable()) {
    reportWriteProtected();
  } else {
    _open();
    if (!backupIsSound()) backupEXE(true);
  }
}

/// What a process that was stopped in the middle of a copy or an import leaves.
void OneSQL::clearLeftovers() {
  // Whatever lies there, a link too.
  for (const auto& path : {dbFile + ".new", dbFileBackup + ".new", dbFileTmp + ".new", dbFileTmp}) {
    WholeFile::remove(path);
  }
}

bool OneSQL::writable() const {
  return WholeFile::writable(folder) && std::ranges::all_of(std::array{dbFile, dbFileBackup}, [](const auto& path) {
           return !WholeFile::exists(path) || WholeFile::writable(path);
         });
}

void OneSQL::_open() {
  try {
    const Start start = chooseStart();
    if (start == Start::Offer) return offerBackup(OpenError::Read);
    if (start == Start::Restore && !restore()) return reportWriteFailure();
    const OpenError error = connect();
    if (error == OpenError::Master) {
      disp_err_pop(errorCodeLine(static_cast<int>(error)) + "マスターデータの読み込みに失敗しました。\n" +
                   RESTART_STEPS);
    } else if (error != OpenError::None) {
      offerBackup(error);
    } else if (start == Start::Afresh) {
      const std::string notice =
          "セーブデータを読み込めなかったため、はじめから遊べるようにしました。\n"
          "読み込めなかったデータは、次のフォルダに日付を付けて残してあります。\n" +
          folder;
      logError("_open() @ " + notice);
      panel.show(notice, "OK", [this] { panel.hide(); });
    }
  } catch (const SqlError& error) {
    report(error);
  }
}

/// A save that holds nothing, or that cannot be read, gives way to a sound backup; one that is newer than the backup
/// may hold more, so giving that up is the player's choice. Without a sound backup, what cannot be read is set aside
/// and the game starts afresh.
OneSQL::Start OneSQL::chooseStart() {
  // Examining a file plays back a journal left beside it, which dates the file anew.
  const auto savedAt = WholeFile::modificationTime(dbFile), keptAt = WholeFile::modificationTime(dbFileBackup);
  const Verdict saved = examine(dbFile), kept = examine(dbFileBackup);
  if (saved != Verdict::Sound || (kept != Verdict::Sound && kept != Verdict::Missing)) {
    log(std::string("_open() @ セーブデータ: ") + SaveCheck::describe(saved) +
        "、バックアップ: " + SaveCheck::describe(kept));
  }
  // A backup that cannot be read is of no use, and would be in the way of the next one.
  const bool keptSetAside = kept == Verdict::NotAFile || (kept == Verdict::Damaged && saved != Verdict::Sound);
  if (keptSetAside && !setAside(dbFileBackup)) throw SqlError(SQLITE_IOERR, "cannot set the backup aside", errno);
  const bool backup = kept == Verdict::Sound;
  // The progress that the backup held is gone from the game then, and the player is told where it lies.
  const Start anew = keptSetAside ? Start::Afresh : Start::Open;
  switch (saved) {
    case Verdict::Sound:
      return Start::Open;
    case Verdict::Missing:
      return backup ? Start::Restore : anew;
    case Verdict::Empty:
    case Verdict::Damaged:
      if (backup) return savedAt <= keptAt ? Start::Restore : Start::Offer;
      if (saved == Verdict::Empty) return anew;
      break;
    case Verdict::NotAFile:
      break;
  }
  if (!setAside(dbFile)) throw SqlError(SQLITE_IOERR, "cannot set the save aside", errno);
  return backup ? Start::Restore : Start::Afresh;
}

bool OneSQL::setAside(const std::string& path) {
  const std::string aside = asideName(path);
  const bool moved = WholeFile::rename(path, aside);
  moved ? logError("_open() @ 読み込めないファイルを " + aside + " に移しました。")
        : logError("_open() @ " + path + " を移せませんでした: " + std::strerror(errno));
  return moved;
}

void OneSQL::_close() {
  conn.reset();
  writer.reset();
  connMaster.reset();
}

/// Tries all three connections and tells the last that failed.
OneSQL::OpenError OneSQL::connect() {
  OpenError error = OpenError::None;
  const auto attempt = [&](OpenError step, const std::function<void()>& open) {
    if (!passes([&] { return open(), true; })) error = step;
  };
  std::optional<SqlConnection> connIns;
  attempt(OpenError::Write, [&] { connIns.emplace(dbFile, Mode::ReadWriteCreate); });
  attempt(OpenError::Read, [&] { conn.emplace(dbFile, Mode::ReadOnly); });
  attempt(OpenError::Master,
          [&] { connMaster.emplace(dbMster, dromvel::Device::isWindows() ? Mode::ReadWriteCreate : Mode::ReadOnly); });
  if (error == OpenError::None) prepareWriter(std::move(*connIns));
  return error;
}

void OneSQL::createTable(SqlConnection& connection) const {
  connection.execute("CREATE TABLE IF NOT EXISTS " + table + SAVE_COLUMNS);
}

void OneSQL::prepareWriter(SqlConnection connection) {
  // A commit that has returned is also on the disk: the folder is synced once the journal is gone.
  connection.execute("PRAGMA synchronous = EXTRA");
  createTable(connection);
  keepOwnTable(connection, SAVE_COLUMNS);
  // A row that could not be loaded counts as absent, yet it is in the way of a plain insert.
  auto insert = connection.prepare("INSERT OR REPLACE INTO " + table + " (key,value,type) VALUES (:key,:value,:type)");
  auto update = connection.prepare("UPDATE " + table + " SET value = :value, type = :type WHERE key = :key");
  auto remove = connection.prepare("DELETE FROM " + table + " WHERE key = :key");
  writer.emplace(Writer{std::move(connection), std::move(insert), std::move(update), std::move(remove)});
}

/// A table declared otherwise, with a check or a column of its own, could refuse every write from now on; its rows move
/// into one declared as ours, in one transaction. Triggers, indexes and views on it go with it.
void OneSQL::keepOwnTable(SqlConnection& connection, const std::string& columns) const {
  const SqlRows declared =
      connection.execute("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", {table});
  if (declared == SqlRows{{"CREATE TABLE " + table + columns}}) return;
  logError("keepOwnTable() @ " + table + " の定義が違うため、作り直します。");
  const std::string kept = table + "_kept";
  // Only the two tables are touched, whatever else names them.
  connection.execute("PRAGMA legacy_alter_table = ON");
  connection.execute("BEGIN");
  connection.execute("DROP TABLE IF EXISTS " + kept);
  connection.execute("CREATE TABLE " + kept + columns);
  connection.execute("INSERT OR REPLACE INTO " + kept + " (key, value, type) SELECT key, value, type FROM " + table +
                     " WHERE key IS NOT NULL");
  connection.execute("DROP TABLE " + table);
  connection.execute("ALTER TABLE " + kept + " RENAME TO " + table);
  connection.execute("COMMIT");
  connection.execute("PRAGMA legacy_alter_table = OFF");
}

/// Opens the save anew, which also proves that the file on the disk is still sound.
bool OneSQL::reopen() {
  writer.reset();
  const bool open = WholeFile::exists(dbFile) && passes([this] {
                      SqlConnection connection(dbFile, Mode::ReadWriteCreate);
                      if (hasTable(connection)) prepareWriter(std::move(connection));
                      return writer.has_value();
                    });
  if (!open) reportWriteFailure();
  return open;
}

/// Throws if something else has the table's name.
bool OneSQL::hasTable(SqlConnection& connection) const {
  if (connection.execute("SELECT 1 FROM sqlite_master WHERE name = ?", {table}).empty()) return false;
  connection.execute(selectAll);
  return true;
}

SqlRows OneSQL::load() {
  settle();
  try {
    if (writer) return conn->execute(selectAll);
  } catch (const SqlError& error) {
    report(error);
  }
  return {};
}

OneSQL::~OneSQL() {
  if (!pending.joinable()) return;
  pending.join();
  if (pendingError) logError("~OneSQL() @ " + std::string(pendingError->what()));
  if (pendingFault) logError("~OneSQL() @ the last commit failed");
}

void OneSQL::commit(const std::vector<Change>& changes) {
  writer->connIns.execute("BEGIN");
  for (const auto& [kind, key, stored] : changes) {
    if (kind == Change::Kind::Insert) writer->flushInsStmt.run({key, stored.value, stored.type});
    if (kind == Change::Kind::Update) writer->flushUpdStmt.run({stored.value, stored.type, key});
    if (kind == Change::Kind::Delete) writer->flushDelStmt.run({key});
  }
  writer->connIns.execute("COMMIT");
}

bool OneSQL::write(const std::vector<Change>& changes) {
  if (!settle() || !writer) return false;
  if (changes.empty()) return true;
  try {
    commit(changes);
  } catch (const SqlError& error) {
    // This closes the connection, which rolls the transaction back.
    report(error);
    return false;
  }
  backUpupdFlg = true;
  return true;
}

bool OneSQL::writeSoon(std::vector<Change> changes, std::function<void()> written) {
  if (!settle() || !writer) return false;
  if (changes.empty()) {
    written();
    return true;
  }
  whenWritten = std::move(written);
  pending = std::thread([this, changes = std::move(changes)] {
    try {
      commit(changes);
    } catch (const SqlError& error) {
      pendingError = error;
    } catch (...) {
      pendingFault = std::current_exception();
    }
  });
  return true;
}

bool OneSQL::settle() {
  if (!pending.joinable()) return true;
  pending.join();
  const auto written = std::exchange(whenWritten, nullptr);
  if (pendingFault) std::rethrow_exception(std::exchange(pendingFault, nullptr));
  if (const auto error = std::exchange(pendingError, std::nullopt)) {
    report(*error);
    return false;
  }
  backUpupdFlg = true;
  written();
  return true;
}

// Until it succeeds, the mark stays and the copy is tried again at the next call.
bool OneSQL::backupEXE(bool force) {
  if (!settle() || !writer) return false;
  if (!backUpupdFlg && !force) return true;
  backUpupdFlg = true;
  if (!reopen()) return false;
  if (!mayRefreshBackup()) {
    logError("backupEXE() @ セーブデータが読めないため、バックアップを更新しませんでした。");
    return false;
  }
  if (!WholeFile::copy(dbFile, dbFileBackup)) {
    logError(std::string("backupEXE() @ バックアップを更新できませんでした: ") + std::strerror(errno));
    return false;
  }
  backUpupdFlg = false;
  return true;
}

/// Only from a sound save; a save that holds nothing yet may stand in for a backup that holds nothing either.
bool OneSQL::mayRefreshBackup() const {
  const Verdict saved = examine(dbFile);
  return saved == Verdict::Sound || (saved == Verdict::Empty && !backupIsSound());
}

std::optional<std::string> OneSQL::readBackup() const { return WholeFile::read(dbFileBackup); }

SaveCheck::Verdict OneSQL::examine(const std::string& path) const { return SaveCheck::examine(path, table); }

bool OneSQL::isSoundSave(const std::string& path) const { return examine(path) == Verdict::Sound; }

bool OneSQL::backupIsSound() const { return isSoundSave(dbFileBackup); }

/// A save that holds anything is set aside before the backup takes its place: it may be newer than the backup, and then
/// it is the only copy of that progress. If it cannot be moved, it stays as it is.
bool OneSQL::restore() {
  _close();
  const Verdict saved = examine(dbFile);
  const bool holdsSomething = saved != Verdict::Missing && saved != Verdict::Empty;
  const bool restored =
      backupIsSound() && (!holdsSomething || setAside(dbFile)) && WholeFile::copy(dbFileBackup, dbFile);
  restored ? log("restore() @ バックアップデータから復旧しました。") : logError("restore() @ 復旧できませんでした。");
  return restored;
}

bool OneSQL::stageImport(const std::string& bytes, const std::string& savekey, const ValueCheck& fits) {
  std::optional<std::string> own;
  passes([&] { return own = ownCopy(bytes, savekey, fits), true; });
  // Held to the same check as a save that is loaded.
  const bool sound = own && WholeFile::write(dbFileTmp, *own) && isSoundSave(dbFileTmp);
  if (!sound) discardImport();
  return sound;
}

std::optional<std::string> OneSQL::ownCopy(const std::string& bytes, const std::string& savekey,
                                           const ValueCheck& fits) const {
  // Bytes 18 and 19 say how the file was written; in write-ahead mode a save would be more than one file.
  constexpr std::size_t HEADER = 100;
  if (bytes.size() < HEADER || bytes[18] != 1 || bytes[19] != 1) return std::nullopt;
  SqlConnection foreign = SqlConnection::copyOf(bytes);
  SqlConnection own = SqlConnection::inMemory();
  createTable(own);
  // Nothing but our table, as we make it: no other table, index, view or trigger, no other column or constraint.
  const std::string schema = "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name";
  if (foreign.execute(schema) != own.execute(schema)) return std::nullopt;

  const SqlRows rows =
      foreign.execute("SELECT key, value, type, typeof(key) || typeof(value) || typeof(type) FROM " + table);
  bool sentUnderKey = false;
  own.execute("BEGIN");
  auto insert = own.prepare("INSERT INTO " + table + " (key,value,type) VALUES (?,?,?)");
  for (const auto& row : rows) {
    const std::string key = row[0].toText(), text = row[1].toText(), type = row[2].toText();
    if (row[3] != "texttexttext" || !g_utf8_validate(key.data(), std::ssize(key), nullptr) ||
        !g_utf8_validate(text.data(), std::ssize(text), nullptr)) {
      return std::nullopt;
    }
    const auto value = SaveCodec::decode(text, type);
    if (!value || !fits(key, *value)) return std::nullopt;
    sentUnderKey = sentUnderKey || (key == "savekey" && text == savekey);
    insert.run({key, text, type});
  }
  own.execute("COMMIT");
  if (!sentUnderKey) return std::nullopt;
  return own.bytes();
}

void OneSQL::discardImport() { WholeFile::remove(dbFileTmp); }

bool OneSQL::commitImport() {
  settle();
  if (writer) {
    _close();
    if (WholeFile::move(dbFileTmp, dbFile)) return true;
    reopen();
  }
  discardImport();
  return false;
}

void OneSQL::offerBackup(OpenError error) {
  disp_err_pop(errorCodeLine(static_cast<int>(error)) + "\tセーブデータの読み込みに失敗しました。\n" + RESTART_STEPS +
                   "\n 【手順その3】\n端末を再起動してもこのエラーが発生する場合は、\n"
                   "バックアップデータを使用します。\n"
                   "バックアップデータを使用するボタンを押してください。\nバックアップは  【" +
                   fileDateToString(dbFileBackup) +
                   "】 までのデータになります。以降のデータは消失します。\n"
                   "\n※ボタンを押した後は、\n画面が切り替わるまでしばらくお待ちください。",
               "バックアップデータを使う", [this] {
                 disp_err_pop(restore() ? "バックアップデータからの復旧に成功しました。\nアプリを再起動してください。"
                                        : "バックアップデータから復旧できませんでした。");
               });
}

void OneSQL::report(const SqlError& error) {
  if (error.isWriteProtected()) return reportWriteProtected();
  if (error.isStorageFailure()) return reportWriteFailure();
  disp_err_pop("SQLエラー\n-------------------\n\n" + std::to_string(error.code) + "\n" + error.message() + "\n" +
               error.what());
}

// Telling a file that may not be written from a full disk.
void OneSQL::reportWriteFailure() {
  if (!writable()) return reportWriteProtected();
  disp_err_pop("データの書き込みに失敗しました。\nストレージの空き容量が不足している可能性があります。\n" +
               freeSpaceLine());
}

void OneSQL::reportWriteProtected() {
  disp_err_pop("セーブデータを保存できません。\n次のフォルダか、その中のファイルが書き込み禁止になっています。\n" +
               folder);
}

void OneSQL::disp_err_pop(const std::string& message, const std::string& label, const std::function<void()>& onTap) {
  logError("disp_err_pop() @ " + message);
  _close();
  panel.show(message, label, onTap);
}
