#pragma once

#include "system/SaveValue.h"

/// Brings a save of an older release up to the current key names, in numbered batches that each run once for a save.
class Migration {
 public:
  /// Changes the map in place and returns it. The caller flushes.
  static SaveMap& migrate(SaveMap& data);
};
