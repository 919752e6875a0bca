/*
 * Sorts the files of the art folder into one shared Folder and one per stage, then answers what a
 * name means and builds what it stands for. find() yields a Symbol; timeline() and drawing() turn
 * it into a shared result that is built on first use and kept in a Folder's cache. Building
 * recurses, because the source of a symbol can use other symbols, and `depth` counts the timelines
 * being read. touch() limits how many stage folders stay loaded.
 */
#include "runtime/art/Sources.h"

#include <algorithm>

#include "runtime/art/ArtError.h"
#include "runtime/art/Parameters.h"
#include "runtime/art/Svg.h"
#include "runtime/art/TimelineReader.h"

namespace runtime {

namespace {

constexpr size_t LOADED_STAGE_FOLDERS = 3;
constexpr int DEEPEST_NESTING = 40;

std::string keyOf(std::string key, const Scope::Colors& colors) {
  for (const auto& [from, to] : colors) key += " " + from + to;
  return key;
}

}  // namespace

Sources::Sources(const std::filesystem::path& root) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& found : std::filesystem::recursive_directory_iterator(root, error)) {
    files.push_back(found.path().lexically_relative(root));
  }
  if (error) throw ArtError("cannot read the art in " + root.string() + ": " + error.message());
  // The iterator promises no order; sorting makes the folders receive their files in the same
  // order on each run.
  std::ranges::sort(files);

  // The shared folder has the empty name and must exist even if no file belongs to it, since
  // folder() uses at(), which throws for an unknown name.
  folders.try_emplace("", root, "");
  for (const auto& file : files) {
    if (file == "style.css") {
      style = readArtFile(root / file);
    } else if (file == "palette.yaml") {
      palette = YAML::Load(readArtFile(root / file)).as<decltype(palette)>();
    } else if (file.has_extension()) {
      // "stage/forest/tree.svg" goes to the folder "forest"; a path that does not begin with
      // "stage" goes to the shared one.
      const std::string name = *file.begin() == "stage" ? std::next(file.begin())->string() : "";
      folders.try_emplace(name, root, name).first->second.addFile(file.string());
    }
  }
  for (auto& [name, folder] : folders) {
    for (const auto& [key, entry] : folder.entries()) {
      if (isExported(key)) exported.emplace(key, &folder);
    }
  }
}

bool Sources::isExported(std::string_view name) {
  return !name.empty() && (std::isupper(static_cast<unsigned char>(name[0])) || name.ends_with("Bmp"));
}

Sources::Symbol Sources::find(const std::string& name, const std::string& stageFolder) {
  if (const size_t slash = name.find('/'); slash != std::string::npos) {
    // For "forest/tree" the search for "tree" starts in forest, but can still go on to the shared
    // and the exported names.
    return folders.contains(name.substr(0, slash)) ? find(name.substr(slash + 1), name.substr(0, slash)) : Symbol{};
  }
  for (Folder* searched : {&folder(stageFolder), &folder("")}) {
    Symbol symbol{searched, name, searched->entry(name), searched->element(name)};
    // A nested element has no meaning as a name; drawings reach it by its id, through include() in
    // Svg.cpp.
    if (symbol.element && !symbol.element->topLevel) symbol.element = nullptr;
    if (symbol.entry && symbol.element) {
      throw ArtError(symbol.entry->file + ": " + name + " is defined again in " + symbol.element->file);
    }
    if (symbol.entry || symbol.element) return symbol;
  }
  return findExported(name);
}

Sources::Symbol Sources::findExported(std::string_view name) {
  const auto [first, end] = exported.equal_range(name);
  if (first == end) return {};
  const Folder::Entry* entry = first->second->entry(first->first);
  // Two folders may export the same name; it becomes an error only when a search gets as far as
  // the exported names.
  if (const auto second = std::next(first); second != end) {
    throw ArtError(entry->file + ": " + first->first + " is defined again in " +
                   second->second->entry(first->first)->file);
  }
  return {first->second, first->first, entry};
}

YAML::Node Sources::parse(const Symbol& symbol) const {
  try {
    return YAML::Load(symbol.folder->read(*symbol.entry)).begin()->second;
  } catch (const YAML::Exception& error) {
    throw ArtError(symbol.entry->file + ": " + symbol.name + ", line " +
                   std::to_string(symbol.entry->line + error.mark.line + 1) + ": " + error.msg);
  }
}

Scope Sources::scopeOf(const Symbol& symbol, const Scope* caller) {
  // A shared symbol has no stage folder of its own, so it sees that of the caller, if one is
  // passed. timeline() passes one only along with arguments.
  const std::string stage = symbol.folder->name().empty() && caller ? stageFolderOf(*caller) : symbol.folder->name();
  return {*this, stage.empty() ? std::vector<std::string>{} : std::vector{stage},
          (symbol.entry ? symbol.entry->file : symbol.element->file) + ": " + symbol.name};
}

std::shared_ptr<const Timeline> Sources::timeline(const Symbol& symbol, const Scope* caller,
                                                  const YAML::Node& arguments) {
  const bool hasArguments = arguments.size() > 0;
  const Scope scope = scopeOf(symbol, hasArguments ? caller : nullptr);
  if (symbol.element) return timelineShowing(drawing(symbol, {}), scope);

  // Arguments may name things in the caller's stage folder, so a shared symbol that has them is
  // cached there. The key begins with the symbol's own folder to keep it apart from a stage symbol
  // with the same name.
  auto& loaded = folder(stageFolderOf(scope)).timelines;
  const std::string key = symbol.folder->name() + "/" + symbol.name + (hasArguments ? fingerprint(arguments) : "");
  if (const auto found = loaded.find(key); found != loaded.end()) return found->second;
  // A symbol enters the cache only when it is finished, so one that uses itself would recurse
  // without end. This limit stops it.
  if (depth >= DEEPEST_NESTING) scope.fail("it contains itself");
  ++depth;
  const std::unique_ptr<int, void (*)(int*)> leave(&depth, [](int* level) { --*level; });
  try {
    const YAML::Node source = withArguments(scope, parse(symbol), arguments);
    // The right side is evaluated first, so a read that throws leaves no null entry in the cache.
    return loaded[key] = readTimeline(scope, !symbol.folder->name().empty(), source);
  } catch (const YAML::Exception& error) {
    scope.fail(error.msg);
  }
}

ImagePtr Sources::drawing(const Symbol& symbol, const Scope::Colors& colors) {
  const std::string key = keyOf(symbol.name, colors);
  auto& loaded = symbol.folder->drawings;
  if (const auto found = loaded.find(key); found != loaded.end()) return found->second;
  return loaded[key] = symbol.entry ? stillImage(timeline(symbol), std::nullopt)
                                    : svgImage(scopeOf(symbol, nullptr), symbol.element->node, colors);
}

ImagePtr Sources::inlineDrawing(const Scope& scope, const std::string& markup, const Scope::Colors& colors) {
  const std::string key = keyOf(markup, colors);
  auto& loaded = folder(stageFolderOf(scope)).drawings;
  if (const auto found = loaded.find(key); found != loaded.end()) return found->second;
  pugi::xml_document document;
  // The added group gives markup with several elements side by side the single root that
  // svgImage() needs.
  if (const auto result = document.load_string(("<g>" + markup + "</g>").c_str()); !result) {
    scope.fail(std::string("in its svg: ") + result.description());
  }
  return loaded[key] = svgImage(scope, document.document_element(), colors);
}

const std::string& Sources::colorValue(const std::string& text) const {
  const auto found = palette.find(text);
  return found == palette.end() ? text : found->second;
}

void Sources::touch(Folder& used) {
  // While a timeline is being read, callers further up hold references into the folders' caches,
  // so nothing may be unloaded then.
  if (used.name().empty() || depth > 0) return;
  // Moves the folder to the end, which leaves the one unused for longest in front: after a, b, c,
  // a, a new d unloads b.
  std::erase(recent, &used);
  recent.push_back(&used);
  if (recent.size() <= LOADED_STAGE_FOLDERS) return;
  recent.front()->unload();
  recent.erase(recent.begin());
}

}  // namespace runtime
