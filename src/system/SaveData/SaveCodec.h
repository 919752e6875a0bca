#pragma once

#include <optional>
#include <string>

#include "system/SaveValue.h"

/// The stored form of save values. Saves of every release use it, so its quirks stay: nothing is escaped, numbers come
/// back as texts, and the texts "true" and "false" come back as truth values.
///
/// Type "P" is a single value. "A" is a list, each element ended by a line feed; in "AA" an element is a list whose
/// cells are each ended by a tab. "V" or "VV" followed by I, S, B, N or UI are the same for the typed lists.
namespace SaveCodec {

struct Encoded {
  /// A text, or a number for SQLite to write.
  SaveValue value;
  std::string type;
};

/// Also replaces, in `live`, the list elements that cannot be stored by what is stored for them.
Encoded encode(SaveValue& live);
/// Nothing for an unknown type.
std::optional<SaveValue> decode(const std::string& text, const std::string& type);
/// Loose for single values, so that a number written back equals the text it was loaded as. Strict for lists.
bool changed(const SaveValue& last, const SaveValue& live);

}  // namespace SaveCodec
