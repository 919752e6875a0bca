/*
 * Hands the properties of YAML entries to a visitor in an order that lets later ones override
 * earlier ones. What an entry inherits through `like` comes first, then its own properties, an
 * outfit ahead of the rest. Small helpers turn values into words and drawings, and report unknown
 * drawings through the scope.
 */
#include "runtime/rig/CastData.h"

namespace runtime::rig {
namespace {

constexpr int DEEPEST_LIKENESS = 12;

void inherit(const Scope& scope, const std::string& kind, const std::string& name, const PropertyVisitor& visit,
             int depth) {
  // Stops a circle such as a like b like a. Depths 0 to 12 pass, so a chain of 13 entries is
  // allowed and one more fails.
  if (depth > DEEPEST_LIKENESS) scope.fail(kind + " '" + name + "' is like itself");
  const auto entry = scope.findData(kind, name);
  if (!entry) scope.fail("unknown " + kind + " '" + name + "'");
  const Scope inside = scope.inside(kind + " " + name);
  // `like` has a pass of its own, so that inherited values are visited first wherever the word
  // stands in the entry.
  forEachProperty(inside, *entry, [&](const std::string& key, const YAML::Node& value) {
    if (key == "like") inherit(scope, kind, inside.word(value), visit, depth + 1);
  });
  forEachProperty(inside, *entry, [&](const std::string& key, const YAML::Node& value) {
    if (key != "like") visit(key, value);
  });
}

}  // namespace

void forEachProperty(const Scope& scope, const YAML::Node& map, const PropertyVisitor& visit) {
  if (!map || map.IsNull()) return;
  if (!map.IsMap()) scope.fail("expected properties in braces");
  // An outfit goes on first, so that the colours written beside it change it.
  for (const bool outfit : {true, false}) {
    for (const auto& entry : map) {
      const std::string& key = entry.first.Scalar();
      if ((key == "outfit") == outfit) visit(key, entry.second);
    }
  }
}

void forEachInherited(const Scope& scope, const std::string& kind, const std::string& name,
                      const PropertyVisitor& visit) {
  inherit(scope, kind, name, visit, 0);
}

bool isOff(const YAML::Node& value) {
  return value.IsScalar() && (value.Scalar() == "off" || value.Scalar() == "none");
}

std::vector<std::string> wordsOf(const Scope& scope, const YAML::Node& value) {
  if (isOff(value)) return {};
  if (!value.IsSequence()) return {scope.word(value)};
  std::vector<std::string> words;
  // Within a list "off" is no special case: it is read as a word like the others.
  for (const auto& item : value) words.push_back(scope.word(item));
  return words;
}

ImagePtr slotDrawing(const Scope& scope, const std::string& slot, const std::string& name,
                     const Scope::Colors& colors) {
  auto drawing = scope.findDrawing(slot + "-" + name, colors);
  if (!drawing) scope.fail("unknown " + slot + " '" + name + "'");
  return drawing;
}

}  // namespace runtime::rig
