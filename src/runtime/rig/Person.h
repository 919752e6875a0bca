#pragma once

#include "runtime/rig/Looks.h"
#include "runtime/rig/Skeleton.h"

namespace runtime::rig {

/// A member of the cast, as "person NAME:" describes them.
struct Person {
  Person(const Scope& scope, const std::string& name);

  Build build;
  Looks looks;
  std::string face, eyeStyle;
  /// Added to every pose, as the stoop of the old.
  double stoop = 0;
};

}  // namespace runtime::rig
