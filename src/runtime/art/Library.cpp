/*
 * Answers requests for clips, images and timelines by name, leaving the search for symbols and
 * their reading to Sources. createImage() builds on timeline(), while createClip() asks the
 * registered classes before it looks at the art.
 */
#include "runtime/art/Library.h"

#include "runtime/art/Sources.h"
#include "runtime/art/TimelineReader.h"

namespace runtime {

Library::Library(const std::string& folder) : sources(std::make_unique<Sources>(folder)) {}

// Defined here because the header only declares Sources, and deleting it needs the complete type.
Library::~Library() = default;

bool Library::exports(std::string_view name) const { return sources->findExported(name).folder != nullptr; }

std::shared_ptr<Clip> Library::createClip(std::string_view name) {
  // A registered class is created even if no art is exported under its name.
  if (const auto coded = clipClasses().find(name); coded != clipClasses().end()) return coded->second();
  return exports(name) ? std::make_shared<Clip>(name) : nullptr;
}

ImagePtr Library::createImage(std::string_view name) {
  if (!exports(name)) return nullptr;
  const auto symbol = timeline(name);
  if (!symbol->imageSize) throw ArtError(symbol->place + ": " + std::string(name) + " needs a size: image: [w, h]");
  return stillImage(symbol, Rect{0, 0, symbol->imageSize->x, symbol->imageSize->y});
}

std::shared_ptr<const Timeline> Library::timeline(std::string_view name) {
  // A name that fails either test goes to find() unchanged.
  const auto symbol =
      Sources::isExported(name) && exports(name) ? sources->findExported(name) : sources->find(std::string(name), "");
  if (!symbol.folder) return nullptr;
  sources->touch(*symbol.folder);
  return sources->timeline(symbol);
}

std::vector<std::string> Library::symbolNames() {
  std::vector<std::string> names;
  for (auto& [title, folder] : sources->allFolders()) {
    const std::string prefix = title.empty() ? "" : title + "/";
    for (const auto& [key, entry] : folder.entries()) {
      // A symbol with a parameter that has no default cannot be shown alone; keys with a space are
      // left out too.
      if (!entry.needsArguments && key.find(' ') == std::string::npos) names.push_back(prefix + key);
    }
    for (const std::string& id : folder.drawingNames()) names.push_back(prefix + id);
  }
  return names;
}

}  // namespace runtime
