#include "system/SaveData/SaveCheck.h"

#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "system/SaveData/SaveCodec.h"
#include "system/SaveData/SqlConnection.h"

namespace SaveCheck {
namespace {

/// What the play progress is read from. If one of these could not be read, the game would start that part afresh, and
/// the next backup would keep only that.
constexpr std::string_view PROGRESS[] = {
    "ini",      "soundFlg",     "tutorial",     "reviewFlg",       "bonusFlg",      "lastStageNo",
    "iniStage", "stageStatArr", "hintKaihoArr", "stickerKaihoArr", "bonusScoreArr", "initDataFlgArr",
};

bool isUtf8(const SaveValue& cell) {
  const std::string text = cell.toText();
  return g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr);
}

bool decodes(const std::vector<SaveValue>& row) {
  const SaveValue &key = row.at(0), &value = row.at(1), &type = row.at(2);
  if (std::ranges::find(PROGRESS, key.toText()) == std::end(PROGRESS)) return true;
  return !value.isNull() && !type.isNull() && isUtf8(value) && SaveCodec::decode(value.toText(), type.toText());
}

Verdict examineDatabase(const std::string& path, const std::string& table) {
  // A journal left by a transaction that never ended is played back, as any open for writing would.
  const bool journal = ::access((path + "-journal").c_str(), F_OK) == 0;
  SqlConnection save(path, journal ? SqlConnection::Mode::ReadWriteCreate : SqlConnection::Mode::ReadOnly);
  const SqlRows tables = save.execute("SELECT name FROM sqlite_master");
  if (tables.empty()) return Verdict::Empty;
  if (std::ranges::find(tables, std::vector<SaveValue>{table}) == tables.end()) return Verdict::Damaged;
  const SqlRows rows = save.execute("SELECT key, value, type FROM " + table);
  if (rows.empty()) return Verdict::Empty;
  return std::ranges::all_of(rows, decodes) ? Verdict::Sound : Verdict::Damaged;
}

}  // namespace

Verdict examine(const std::string& path, const std::string& table) {
  struct stat facts;
  if (::lstat(path.c_str(), &facts) != 0) return errno == ENOENT ? Verdict::Missing : Verdict::Damaged;
  if (!S_ISREG(facts.st_mode)) return Verdict::NotAFile;
  if (facts.st_size == 0) return Verdict::Empty;
  try {
    return examineDatabase(path, table);
  } catch (const SqlError&) {
    return Verdict::Damaged;
  }
}

const char* describe(Verdict verdict) {
  switch (verdict) {
    case Verdict::Sound:
      return "sound";
    case Verdict::Empty:
      return "empty";
    case Verdict::Missing:
      return "missing";
    case Verdict::NotAFile:
      return "not a file";
    case Verdict::Damaged:
      break;
  }
  return "damaged";
}

}  // namespace SaveCheck
