#pragma once

#include "runtime/art/Folder.h"
#include "runtime/art/Scope.h"

namespace runtime {

/// The art folder: finds what a name means, loads it and keeps it.
class Sources {
 public:
  explicit Sources(const std::filesystem::path& root);

  /// What a name stands for: a YAML symbol, an SVG element, or (with neither) nothing.
  struct Symbol {
    Folder* folder = nullptr;
    std::string name;
    const Folder::Entry* entry = nullptr;
    const Folder::Element* element = nullptr;
  };
  /// Looks in the stage folder, if one is given, and then among the shared names. "FOLDER/name" says where itself.
  Symbol find(const std::string& name, const std::string& stageFolder);
  Symbol findExported(std::string_view name);
  static bool isExported(std::string_view name);
  Folder& folder(const std::string& name) { return folders.at(name); }
  std::map<std::string, Folder>& allFolders() { return folders; }

  /// `arguments`, if not null, fill the symbol's parameters, and their names are those of `caller`'s folder.
  std::shared_ptr<const Timeline> timeline(const Symbol& symbol, const Scope* caller = nullptr,
                                           const YAML::Node& arguments = {});
  ImagePtr drawing(const Symbol& symbol, const Scope::Colors& colors);
  ImagePtr inlineDrawing(const Scope& scope, const std::string& markup, const Scope::Colors& colors);
  YAML::Node parse(const Symbol& symbol) const;

  /// The palette's value for a colour name; any other text as it is.
  const std::string& colorValue(const std::string& text) const;
  const std::string& styleSheet() const { return style; }

  /// Notes that a stage folder is in use, and unloads all but the last few.
  void touch(Folder& used);

 private:
  Scope scopeOf(const Symbol& symbol, const Scope* caller);

  std::map<std::string, Folder> folders;
  std::multimap<std::string, Folder*, std::less<>> exported;
  std::map<std::string, std::string> palette;
  std::string style;
  std::vector<Folder*> recent;
  int depth = 0;
};

/// The stage folder whose names a scope sees; empty if it sees only the shared ones.
inline std::string stageFolderOf(const Scope& scope) {
  return scope.searchedFolders().empty() ? "" : scope.searchedFolders().front();
}

}  // namespace runtime
