#pragma once

#include <yaml-cpp/yaml.h>
#include <filesystem>
#include <list>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "runtime/art/Timeline.h"

namespace runtime {

/// One set of names: a stage's folder, or all the shared folders together.
class Folder {
 public:
  /// The text under one top-level key of a YAML file. Each is parsed alone, so that a thumbnail does not cost the
  /// parsing of its whole stage.
  struct Entry {
    std::string file;
    size_t offset = 0, length = 0;
    int line = 0;
    bool needsArguments = false;
  };
  struct Element {
    std::string file;
    pugi::xml_node node;
    bool topLevel = false;
  };

  Folder(std::filesystem::path artRoot, std::string folderName)
      : root(std::move(artRoot)), title(std::move(folderName)) {}

  void addFile(const std::string& file);
  /// Empty for the shared folders.
  const std::string& name() const { return title; }
  /// These throw if the name is defined twice.
  const Entry* entry(const std::string& key) const;
  const Element* element(const std::string& id);
  std::string read(const Entry& entry) const;
  const std::multimap<std::string, Entry>& entries() const { return yaml; }
  std::vector<std::string> drawingNames();

  /// Drops what has been loaded; clips and images that are in use keep their own share.
  void unload();
  std::map<std::string, std::shared_ptr<const Timeline>> timelines;
  std::map<std::string, ImagePtr> drawings;
  /// Parsed data symbols (poses, people, outfits), which the rig reads again for every figure.
  std::map<std::string, YAML::Node> data;

 private:
  void loadSvgFiles();

  std::filesystem::path root;
  std::string title;
  std::multimap<std::string, Entry> yaml;
  std::vector<std::string> svgFiles;
  std::list<pugi::xml_document> documents;
  std::multimap<std::string, Element> elements;
};

/// Throws ArtError if the file cannot be read.
std::string readArtFile(const std::filesystem::path& path);

}  // namespace runtime
