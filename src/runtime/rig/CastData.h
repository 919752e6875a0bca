#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "runtime/art/Scope.h"

namespace runtime::rig {

using PropertyVisitor = std::function<void(const std::string& key, const YAML::Node& value)>;

void forEachProperty(const Scope& scope, const YAML::Node& map, const PropertyVisitor& visit);
/// Visits the properties of "kind name:", those of the entry it is `like` first. Fails if there is no such entry.
void forEachInherited(const Scope& scope, const std::string& kind, const std::string& name,
                      const PropertyVisitor& visit);
/// Whether the value takes something away: "off" or "none".
bool isOff(const YAML::Node& value);
/// A word or a list of words; nothing for "off".
std::vector<std::string> wordsOf(const Scope& scope, const YAML::Node& value);
/// The drawing "slot-name". Fails if there is none.
ImagePtr slotDrawing(const Scope& scope, const std::string& slot, const std::string& name,
                     const Scope::Colors& colors = {});

template <size_t N>
std::optional<int> indexIn(const std::array<std::string_view, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

/// Fails, listing the choices, on a name that is not among them.
template <size_t N>
int choiceOf(const Scope& scope, const std::array<std::string_view, N>& names, const std::string& name) {
  if (const auto index = indexIn(names, name)) return *index;
  std::string choices;
  for (const auto choice : names) choices.append(" ").append(choice);
  scope.fail("'" + name + "' is not one of:" + choices);
}

}  // namespace runtime::rig
