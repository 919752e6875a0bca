/*
 * Indexes the art files of one set of names, then reads from them on demand. addFile() cuts a YAML
 * file at its top-level keys without parsing it and notes where each piece lies, so that read()
 * can fetch one piece alone. SVG files are only listed there; the first element() or
 * drawingNames() parses them all and indexes their ids. unload() drops what was parsed but keeps
 * both lists, so the next lookup loads it again.
 */
#include "runtime/art/Folder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "runtime/art/ArtError.h"

namespace runtime {

namespace {

// Null if the name is missing. The multimap keeps duplicates, so a clash is reported only when its
// name is asked for.
template <typename Map>
const typename Map::mapped_type* theOnly(const Map& map, const std::string& name) {
  const auto [first, end] = map.equal_range(name);
  if (first == end) return nullptr;
  if (const auto second = std::next(first); second != end) {
    throw ArtError(first->second.file + ": " + name + " is defined again in " + second->second.file);
  }
  return &first->second;
}

}  // namespace

std::string readArtFile(const std::filesystem::path& path) {
  const std::ifstream in(path, std::ios::binary);
  if (!in) throw ArtError("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

void Folder::addFile(const std::string& file) {
  if (file.ends_with(".svg")) svgFiles.push_back(file);
  if (!file.ends_with(".yaml")) return;
  const std::string text = readArtFile(root / file);
  Entry* open = nullptr;
  int line = 0;
  for (size_t at = 0, next; at < text.size(); at = next, ++line) {
    // A last row without a newline ends with the text: npos gives way to size() - 1, plus 1.
    next = std::min(text.find('\n', at), text.size() - 1) + 1;
    const std::string_view row(text.data() + at, next - at);
    const size_t colon = row.find(':');
    // Only a letter, digit or underscore in the first column opens an entry. Indented rows,
    // comments and blank rows count towards the entry before them.
    if (colon != std::string_view::npos && (std::isalnum(static_cast<unsigned char>(row[0])) || row[0] == '_')) {
      open = &yaml.emplace(row.substr(0, colon), Entry{file, at, 0, line})->second;
    }
    if (!open) continue;
    open->length += row.size();
    if (row.find(": ~") != std::string_view::npos) open->needsArguments = true;
  }
}

const Folder::Entry* Folder::entry(const std::string& key) const { return theOnly(yaml, key); }

std::string Folder::read(const Entry& entry) const {
  std::ifstream in(root / entry.file, std::ios::binary);
  std::string text(entry.length, '\n');
  if (!in.seekg(entry.offset).read(text.data(), entry.length)) throw ArtError("cannot read " + entry.file);
  return text;
}

void Folder::loadSvgFiles() {
  // An SVG file added after the first load is not seen until unload() has emptied this list.
  if (!documents.empty()) return;
  for (const std::string& file : svgFiles) {
    pugi::xml_document& document = documents.emplace_back();
    const std::string text = readArtFile(root / file);
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
      // Nothing may stay half loaded, as the next call would take a list with documents in it for
      // a complete one.
      unload();
      const auto line = std::count(text.begin(), text.begin() + std::min<size_t>(result.offset, text.size()), '\n') + 1;
      throw ArtError(file + ", line " + std::to_string(line) + ": " + result.description());
    }
    for (const auto& found : document.select_nodes("/*//*[@id]")) {
      const pugi::xml_node node = found.node();
      elements.emplace(node.attribute("id").value(), Element{file, node, node.parent() == document.document_element()});
    }
  }
}

const Folder::Element* Folder::element(const std::string& id) {
  loadSvgFiles();
  const auto [first, end] = elements.equal_range(id);
  // The ids inside drawings and defs belong to their own file.
  const Element* drawing = nullptr;
  for (auto at = first; at != end; ++at) {
    if (!at->second.topLevel) continue;
    if (drawing) throw ArtError(drawing->file + ": " + id + " is defined again in " + at->second.file);
    drawing = &at->second;
  }
  // Without a top-level drawing of that name, the first nested element with the id serves.
  return drawing ? drawing : first == end ? nullptr : &first->second;
}

std::vector<std::string> Folder::drawingNames() {
  loadSvgFiles();
  std::vector<std::string> names;
  for (const auto& [id, found] : elements) {
    if (found.topLevel) names.push_back(id);
  }
  return names;
}

void Folder::unload() {
  timelines.clear();
  drawings.clear();
  data.clear();
  // The elements hold handles into the documents, so they go first.
  elements.clear();
  documents.clear();
}

}  // namespace runtime
