#pragma once

#include <string>

/// Whether a save file can be trusted with the player's progress. The same test holds for the save at start-up, for
/// the file that a backup is refreshed from, and for a save brought from another device.
namespace SaveCheck {

enum class Verdict {
  Sound,     ///< A database with the save table, holding rows, whose progress all reads back.
  Empty,     ///< A database that holds no save: no tables at all, or the save table without rows.
  Missing,   ///< Nothing by that name.
  NotAFile,  ///< A folder or the like in the file's place.
  Damaged,   ///< Anything else: SQLite or its integrity check fails, the save table is missing or has other columns,
             ///< or the row of a progress key does not decode (an unknown type, a NULL, bytes that are not UTF-8).
};

/// Reads the file and changes nothing, except that a journal left beside it by a transaction that never ended is played
/// back first, as any open for writing would. `table` is the save table's name.
Verdict examine(const std::string& path, const std::string& table);

/// For the log.
const char* describe(Verdict verdict);

}  // namespace SaveCheck
