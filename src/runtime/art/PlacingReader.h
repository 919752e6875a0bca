#pragma once

#include "runtime/art/Properties.h"
#include "runtime/art/Timeline.h"
#include "runtime/rig/Performance.h"

namespace runtime {

/// Takes a layer's placing, keys, wobbles, presence and look from its properties; its content must be set already.
/// Returns what the keys say besides, which only a figure can use.
std::vector<rig::Direction> readPlacing(Properties& properties, int frames, Layer& layer);

/// Reads "12", "10-30" or "10-" on a timeline of that many frames.
Span readSpan(const Scope& scope, const YAML::Node& node, int frames);

}  // namespace runtime
