#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Image.h"
#include "runtime/art/ArtError.h"

namespace runtime {

class Clip;
class Sources;
struct Timeline;

/// Clips and images by exported name, read from their sources when first needed (see docs/art.md).
/// A name that is not exported gives null; bad art throws ArtError.
class Library {
 public:
  explicit Library(const std::string& folder);
  ~Library();

  bool exports(std::string_view name) const;
  /// An instance of the clip class registered under the name, else a plain clip.
  std::shared_ptr<Clip> createClip(std::string_view name);
  /// A new image on each call, with its origin at the top left.
  ImagePtr createImage(std::string_view name);

  /// For tools: any symbol, by exported name, shared name or "FOLDER/name" (as "KOKUBAN1/door").
  std::shared_ptr<const Timeline> timeline(std::string_view name);
  /// For tools: the name of every symbol that can be shown without parameters, as timeline() takes it.
  std::vector<std::string> symbolNames();

  /// For tools that are built without the game: a placed class that is not registered is shown as its plain art.
  bool showsUnknownClasses = false;

 private:
  std::unique_ptr<Sources> sources;
};

}  // namespace runtime
