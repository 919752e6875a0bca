/*
 * Fills the parameters of a symbol's YAML source. withArguments() gathers the values, given ones
 * before defaults, and rebuilt() then copies the whole source while filled() replaces each $name
 * in its scalars. Scalars that came from the caller carry a tag through every copy, which
 * isArgument() reads later.
 */
#include "runtime/art/Parameters.h"

#include <algorithm>
#include <map>

namespace runtime {

namespace {

constexpr const char* ARGUMENT_TAG = "!argument";
using Values = std::map<std::string, YAML::Node>;

/// Copies a node, passing each scalar through `change`. Where that gives an undefined node, the key is left out.
template <typename Change>
YAML::Node rebuilt(const YAML::Node& node, const Change& change) {
  // A null node is no scalar, so it is copied as null without passing through `change`.
  if (node.IsScalar()) return change(node);
  YAML::Node copy(node.Type());
  for (const auto& item : node) {
    if (node.IsSequence()) {
      if (const YAML::Node value = rebuilt(item, change); value.IsDefined()) copy.push_back(value);
      continue;
    }
    const std::string& key = item.first.Scalar();
    const YAML::Node value = rebuilt(item.second, change);
    if (value.IsDefined()) {
      // Keys can hold parameters too. force_insert() does not look for an equal key, so repeated
      // "<<" entries all stay.
      copy.force_insert(key.find('$') == std::string::npos ? key : change(item.first).Scalar(), value);
    } else if (key == "use") {
      copy.force_insert(key, "none");
    }
  }
  return copy;
}

YAML::Node scalar(const std::string& text, bool argument) {
  YAML::Node node(text);
  if (argument) node.SetTag(ARGUMENT_TAG);
  return node;
}

// A fresh node for each place that uses a value; of its tags, only the argument mark is kept.
YAML::Node copied(const YAML::Node& node) { return scalar(node.Scalar(), isArgument(node)); }

YAML::Node filled(const Scope& scope, const YAML::Node& node, const Values& values) {
  std::string text = node.Scalar();
  bool argument = false;
  for (size_t at = 0; (at = text.find('$', at)) != std::string::npos;) {
    // A name ends at the first character that is not a letter or digit: with side = left,
    // "$side_arm" becomes "left_arm".
    const auto end =
        std::find_if_not(text.begin() + at + 1, text.end(), [](unsigned char c) { return std::isalnum(c); });
    const std::string name(text.begin() + at + 1, end);
    const auto value = values.find(name);
    if (value == values.end()) scope.fail("no parameter $" + name);
    // The parameter is the whole scalar, so its value may be a map or list and keeps its
    // structure. The word none removes the property instead.
    if (name.size() + 1 == node.Scalar().size()) {
      const bool none = value->second.IsScalar() && value->second.Scalar() == "none";
      return none ? YAML::Node(YAML::NodeType::Undefined) : rebuilt(value->second, copied);
    }
    const std::string inserted = scope.word(value->second);
    argument |= isArgument(value->second);
    text.replace(at, name.size() + 1, inserted);
    // Going on behind the inserted text keeps a $ inside it from being taken for a parameter.
    at += inserted.size();
  }
  return scalar(text, argument);
}

}  // namespace

YAML::Node withArguments(const Scope& scope, const YAML::Node& source, const YAML::Node& arguments) {
  if (!source.IsMap()) scope.fail("expected a map of properties");
  const YAML::Node declared = source["params"];
  Values values;
  for (const auto& given : arguments) {
    const std::string& name = given.first.Scalar();
    if (!declared || !declared[name]) scope.fail("it has no parameter " + name);
    // Marks each scalar of the argument, however deeply nested, as the caller's.
    values.emplace(name, rebuilt(given.second, [](const YAML::Node& node) { return scalar(node.Scalar(), true); }));
  }
  if (!declared) return source;
  for (const auto& parameter : declared) {
    const std::string& name = parameter.first.Scalar();
    // emplace() leaves a given argument in place, so the default counts only where none was given.
    // A null given explicitly fails like a missing one.
    if (values.emplace(name, parameter.second).first->second.IsNull()) scope.fail("it needs the parameter " + name);
  }
  return rebuilt(source, [&](const YAML::Node& node) { return filled(scope, node, values); });
}

bool isArgument(const YAML::Node& node) { return node.Tag() == ARGUMENT_TAG; }

// The zero byte ends each scalar, so [a, bc] and [ab, c] differ; the brackets keep [[a], b] apart
// from [[a, b]].
std::string fingerprint(const YAML::Node& node) {
  if (node.IsScalar()) return node.Scalar() + '\0';
  std::string text = "(";
  for (const auto& item : node)
    text += node.IsMap() ? fingerprint(item.first) + fingerprint(item.second) : fingerprint(item);
  return text + ")";
}

}  // namespace runtime
