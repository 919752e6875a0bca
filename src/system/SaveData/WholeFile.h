#pragma once

#include <optional>
#include <string>

/// Files read and replaced in one piece. Whenever the process or the power stops, a file is either old or new.
namespace WholeFile {

bool exists(const std::string& path);
/// Nanoseconds since 1970; nothing for a missing file.
std::optional<long long> modificationTime(const std::string& path);
std::optional<std::string> read(const std::string& path);

// These replace `path`, and drop the journal of a database that lay there: SQLite would play it into the new file. No
// connection may be open on it. False if the old file is still there.
bool write(const std::string& path, const std::string& bytes);
bool copy(const std::string& from, const std::string& path);
/// `from` must have been made by write().
bool move(const std::string& from, const std::string& path);

/// Gives a file, or whatever is there, another name in the same folder, journal and all. False if nothing moved.
bool rename(const std::string& from, const std::string& to);

/// Removes a database with its journal.
void remove(const std::string& path);

/// Whether this process may change or create what is there; also true for a folder.
bool writable(const std::string& path);

}  // namespace WholeFile
