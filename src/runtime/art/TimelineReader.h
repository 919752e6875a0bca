#pragma once

#include "runtime/art/Scope.h"
#include "runtime/art/Timeline.h"

namespace runtime {

/// Reads a symbol whose parameters have been filled in. In a shared symbol (not `inStageFolder`) only the arguments
/// see the names of the scope's stage folder.
std::shared_ptr<const Timeline> readTimeline(const Scope& scope, bool inStageFolder, const YAML::Node& source);

/// A timeline of one frame.
std::shared_ptr<const Timeline> timelineShowing(ImagePtr image, const Scope& scope);

/// The first frame of a timeline as an image: all of it, or what lies in `cut`.
ImagePtr stillImage(std::shared_ptr<const Timeline> timeline, std::optional<Rect> cut);

}  // namespace runtime
