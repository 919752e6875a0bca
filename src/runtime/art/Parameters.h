#pragma once

#include "runtime/art/Scope.h"

namespace runtime {

/// A symbol's source with its `params` filled in from `arguments` and their defaults.
YAML::Node withArguments(const Scope& scope, const YAML::Node& source, const YAML::Node& arguments);
/// Whether a text came in as an argument, so that a name in it is the caller's.
bool isArgument(const YAML::Node& node);
/// Equal for equal nodes.
std::string fingerprint(const YAML::Node& node);

}  // namespace runtime
