#pragma once

#include "runtime/Container.h"

namespace dromvel {

/// Walks over every clip of a subtree, its root included, parents first.
class McUtil {
 public:
  static void stopAllClips(runtime::Container& container);
  /// Also restarts clips that had stopped themselves.
  static void playAllClips(runtime::Container& container);
};

}  // namespace dromvel
