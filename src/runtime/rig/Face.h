#pragma once

#include <string>
#include <vector>

#include "runtime/art/Scope.h"

namespace runtime::rig {

/// An expression, as the drawings in its slots. A slot may be empty.
struct Face {
  ImagePtr eyes, blinkingEyes, brows, mouth;
  std::vector<ImagePtr> extras;
  /// A person's own way of drawing eyes: "eyes-NAME-STYLE" is preferred to "eyes-NAME".
  std::string eyeStyle;

  /// False if the key is none of a face's.
  bool read(const Scope& scope, const std::string& key, const YAML::Node& value);
  /// Fills every slot from a named face.
  void show(const Scope& scope, const std::string& name);
};

}  // namespace runtime::rig
