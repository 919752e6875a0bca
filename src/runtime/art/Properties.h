#pragma once

#include <initializer_list>
#include <map>

#include "runtime/art/Scope.h"

namespace runtime {

/// The entries of a YAML map, each taken by the code that knows it, so that those left over can be reported.
/// Nodes are never assigned here: assigning to a YAML::Node overwrites the node it referred to.
class Properties {
 public:
  Properties(Scope where, const YAML::Node& map);
  Properties(const Properties&) = default;
  Properties& operator=(const Properties&) = delete;

  using Names = std::initializer_list<const char*>;
  bool has(const char* name) const { return values.contains(name); }
  bool hasAny(Names names) const;
  bool empty() const { return values.empty(); }
  size_t size() const { return values.size(); }
  const YAML::Node& peek(const char* name) const { return values.at(name); }
  void put(const char* name, const YAML::Node& value);

  std::optional<YAML::Node> take(const char* name);
  double number(const char* name, double otherwise);
  bool flag(const char* name, bool otherwise = false);
  std::string word(const char* name, const std::string& otherwise = "");
  /// The value that a table gives for the property's word.
  template <typename T>
  T choice(const char* name, std::initializer_list<std::pair<std::string_view, T>> table, T otherwise) {
    if (!has(name)) return otherwise;
    const std::string given = word(name);
    for (const auto& [known, value] : table) {
      if (known == given) return value;
    }
    scope.fail(std::string(name) + " cannot be " + given);
  }

  /// Moves some entries to a set of their own.
  Properties split(Names names);
  /// Takes all that is left, as a map.
  YAML::Node takeRest();
  void expectNoMore() const;

  Scope scope;

 private:
  void merge(const YAML::Node& map, bool inherited);

  std::map<std::string, YAML::Node, std::less<>> values;
};

}  // namespace runtime
