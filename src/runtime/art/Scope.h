#pragma once

#include <yaml-cpp/yaml.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Image.h"

namespace runtime {

class Sources;

/// Where a piece of art stands: what its names mean, and what to say when it is wrong.
class Scope {
 public:
  Scope(Sources& library, std::vector<std::string> searched, std::string place)
      : sources(&library), folders(std::move(searched)), where(std::move(place)) {}

  /// Throws an ArtError that names file, symbol and child.
  [[noreturn]] void fail(const std::string& problem) const;

  /// An SVG drawing or a still symbol, shared with all its users. `colors` replaces colours ("#b5622f") in an SVG
  /// drawing. Null if there is no such name.
  using Colors = std::vector<std::pair<std::string, std::string>>;
  ImagePtr findDrawing(const std::string& name, const Colors& colors = {}) const;
  /// The YAML under a top-level key of the form "kind name:" (as "person hero:"), from this folder or the shared ones.
  std::optional<YAML::Node> findData(const std::string& kind, const std::string& name) const;

  // These fail on a node of the wrong form.
  double number(const YAML::Node& node) const;
  bool flag(const YAML::Node& node) const;
  std::string word(const YAML::Node& node) const;
  Point point(const YAML::Node& node) const;
  Rect rect(const YAML::Node& node) const;
  /// "#rgb", "#rrggbb", "#rrggbbaa" or a name of the palette.
  Color color(const YAML::Node& node) const;

  Scope inside(const std::string& child) const { return {*sources, folders, where + ", " + child}; }
  Sources& library() const { return *sources; }
  const std::vector<std::string>& searchedFolders() const { return folders; }
  const std::string& place() const { return where; }

 private:
  Sources* sources;
  std::vector<std::string> folders;
  std::string where;
};

}  // namespace runtime
