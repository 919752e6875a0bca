#include "system/OneSQL.h"

#include <glib.h>
#include <sqlite3.h>

#include <ctime>

#include "dromvel/utility/Device.h"
#include "dromvel/utility/Str.h"
#include "platform/Platform.h"
#include "system/SaveData/WholeFile.h"

using platform::Platform;
using Mode = SqlConnection::Mode;

namespace {

constexpr long long FREE_SPACE_MIN = 50'000'000;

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

std::string fileDateToString(const std::string& path) {
  const auto nanoseconds = WholeFile::modificationTime(path);
  if (!nanoseconds) return "バックアップなし";
  const long long ms = *nanoseconds / 1'000'000;
  const std::time_t local = ms / 1000 + Platform::current().clock().utcOffsetSeconds(ms);
  std::tm date{};
  gmtime_r(&local, &date);
  using std::to_string;
  return to_string(date.tm_year + 1900) + "年" + to_string(date.tm_mon + 1) + "月" + to_string(date.tm_mday) + "日 " +
         to_string(date.tm_hour) + "時" + to_string(date.tm_min) + "分" + to_string(date.tm_sec) + "秒";
}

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
      dbFile(storagePath(appPrefix + "DB.db")),
      dbFileTmp(storagePath(appPrefix + "DB.dbtmp")),
      dbFileBackup(storagePath(appPrefix + "DB_BACKUP.db")),
      dbMster(Platform::current().paths.data + "/" + appPrefix + "DB_Master.db") {
  if (Platform::current().freeSpace() < FREE_SPACE_MIN) {
    disp_err_pop("空き容量が不足しています。\n50MB 以上の空き容量が必要です\n" + freeSpaceLine());
  } else if (!WholeFile::exists(dbMster) && !dromvel::Device::isWindows()) {
    disp_err_pop("マスターデータが存在しません");
  } else {
    _open();
    if (!WholeFile::exists(dbFileBackup)) backupEXE(true);
  }
}

void OneSQL::_open() {
  try {
    OpenError error = connect();
    if (error == OpenError::Read || error == OpenError::Write) {
      // A save that is newer than its backup may hold more, so giving that up is the player's choice.
      const auto saved = WholeFile::modificationTime(dbFile);
      if (saved && saved <= WholeFile::modificationTime(dbFileBackup) && restore()) error = connect();
    }
    if (error == OpenError::Master) {
      disp_err_pop(errorCodeLine(static_cast<int>(error)) + "マスターデータの読み込みに失敗しました。\n" +
                   RESTART_STEPS);
    } else if (error != OpenError::None) {
      offerBackup(error);
    }
  } catch (const SqlError& error) {
    report(error);
  }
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
  attempt(OpenError::Write, [&] { connIns = openWorkingFile(); });
  attempt(OpenError::Read, [&] { conn.emplace(dbFile, Mode::ReadOnly); });
  attempt(OpenError::Master,
          [&] { connMaster.emplace(dbMster, dromvel::Device::isWindows() ? Mode::ReadWriteCreate : Mode::ReadOnly); });
  if (error == OpenError::None) prepareWriter(std::move(*connIns));
  return error;
}

SqlConnection OneSQL::openWorkingFile() const {
  const bool existed = WholeFile::exists(dbFile);
  SqlConnection connection(dbFile, Mode::ReadWriteCreate);
  // To SQLite an emptied or a foreign file is sound. Starting afresh on it would soon overwrite the backup.
  if (!hasTable(connection) && existed && backupIsSound()) throw SqlError(SQLITE_CORRUPT, "no save table");
  return connection;
}

void OneSQL::createTable(SqlConnection& connection) const {
  connection.execute("CREATE TABLE IF NOT EXISTS " + table +
                     " (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))");
}

void OneSQL::prepareWriter(SqlConnection connection) {
  createTable(connection);
  // A row that could not be loaded counts as absent, yet it is in the way of a plain insert.
  auto insert = connection.prepare("INSERT OR REPLACE INTO " + table + " (key,value,type) VALUES (:key,:value,:type)");
  auto update = connection.prepare("UPDATE " + table + " SET value = :value, type = :type WHERE key = :key");
  auto remove = connection.prepare("DELETE FROM " + table + " WHERE key = :key");
  writer.emplace(Writer{std::move(connection), std::move(insert), std::move(update), std::move(remove)});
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
  try {
    if (writer) return conn->execute(selectAll);
  } catch (const SqlError& error) {
    report(error);
  }
  return {};
}

bool OneSQL::write(const std::vector<Change>& changes) {
  if (!writer) return false;
  if (changes.empty()) return true;
  try {
    writer->connIns.execute("BEGIN");
    for (const auto& [kind, key, stored] : changes) {
      if (kind == Change::Kind::Insert) writer->flushInsStmt.run({key, stored.value, stored.type});
      if (kind == Change::Kind::Update) writer->flushUpdStmt.run({stored.value, stored.type, key});
      if (kind == Change::Kind::Delete) writer->flushDelStmt.run({key});
    }
    writer->connIns.execute("COMMIT");
  } catch (const SqlError& error) {
    // This closes the connection, which rolls the transaction back.
    report(error);
    return false;
  }
  backUpupdFlg = true;
  return true;
}

bool OneSQL::backupEXE(bool force) {
  if (!writer) return false;
  if (!backUpupdFlg && !force) return true;
  backUpupdFlg = !(reopen() && WholeFile::copy(dbFile, dbFileBackup));
  return !backUpupdFlg;
}

std::optional<std::string> OneSQL::readBackup() const { return WholeFile::read(dbFileBackup); }

bool OneSQL::backupIsSound() const { return isSoundSave(dbFileBackup); }

bool OneSQL::isSoundSave(const std::string& path) const {
  return passes([&] {
    SqlConnection save(path, Mode::ReadOnly);
    return hasTable(save);
  });
}

bool OneSQL::restore() {
  _close();
  return backupIsSound() && WholeFile::copy(dbFileBackup, dbFile);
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
  if (error.isStorageFailure()) return reportWriteFailure();
  disp_err_pop("SQLエラー\n-------------------\n\n" + std::to_string(error.code) + "\n" + error.message() + "\n" +
               error.what());
}

void OneSQL::reportWriteFailure() {
  disp_err_pop("データの書き込みに失敗しました。\nストレージの空き容量が不足している可能性があります。\n" +
               freeSpaceLine());
}

void OneSQL::disp_err_pop(const std::string& message, const std::string& label, const std::function<void()>& onTap) {
  _close();
  panel.show(message, label, onTap);
}
