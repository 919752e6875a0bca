/*
 * Holds a YAML map's entries with their inherited ones merged in, and hands each out once. Readers
 * take what they know, after which takeRest() passes on the remainder or expectNoMore() reports
 * it.
 */
#include "runtime/art/Properties.h"

#include <algorithm>

namespace runtime {

Properties::Properties(Scope where, const YAML::Node& map) : scope(std::move(where)) {
  if (!map.IsNull()) merge(map, false);
}

// Own entries go in before any "<<" map is followed, and emplace() keeps the first value, so they
// win wherever "<<" stands. A repeated name fails only among own entries.
void Properties::merge(const YAML::Node& map, bool inherited) {
  if (!map.IsMap()) scope.fail("expected a map of properties");
  for (const auto& entry : map) {
    const std::string& name = entry.first.Scalar();
    if (name != "<<" && !values.emplace(name, entry.second).second && !inherited) scope.fail(name + " is given twice");
  }
  for (const auto& entry : map) {
    if (entry.first.Scalar() == "<<") merge(entry.second, true);
  }
}

bool Properties::hasAny(Names names) const {
  return std::ranges::any_of(names, [&](const char* name) { return has(name); });
}

// Erases first because emplace() alone would keep the old value.
void Properties::put(const char* name, const YAML::Node& value) {
  values.erase(name);
  values.emplace(name, value);
}

// Removes the entry, so a second take() of the same name gives nothing.
std::optional<YAML::Node> Properties::take(const char* name) {
  const auto found = values.find(name);
  return found == values.end() ? std::nullopt : std::optional(values.extract(found).mapped());
}

double Properties::number(const char* name, double otherwise) {
  return has(name) ? scope.number(*take(name)) : otherwise;
}

bool Properties::flag(const char* name, bool otherwise) { return has(name) ? scope.flag(*take(name)) : otherwise; }

std::string Properties::word(const char* name, const std::string& otherwise) {
  return has(name) ? scope.word(*take(name)) : otherwise;
}

// Names that are not present are skipped, so the part may be empty.
Properties Properties::split(Names names) {
  Properties part(scope, {});
  for (const char* name : names) {
    if (has(name)) part.put(name, *take(name));
  }
  return part;
}

YAML::Node Properties::takeRest() {
  YAML::Node rest(YAML::NodeType::Map);
  // Without the clone, the new map would take on the bookkeeping of the whole source document.
  for (const auto& [name, value] : values) rest.force_insert(name, YAML::Clone(value));
  // Leaves the set empty, so that expectNoMore() passes afterwards.
  values.clear();
  return rest;
}

void Properties::expectNoMore() const {
  // With several left, the first in alphabetical order is named.
  if (!values.empty()) scope.fail("unknown property " + values.begin()->first);
}

}  // namespace runtime
