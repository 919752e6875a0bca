#pragma once

#include "dromvel/core/BaseClass.h"
#include "runtime/Clip.h"

namespace dromvel {

/// A clip with the active flag and the logging of BaseClass. Its name is its display name too.
class BaseClipClass : public runtime::Clip, public BaseClass {
 public:
  /// An empty clip.
  explicit BaseClipClass(const std::string& clipName, bool enableDebugLog = false, IFLogger* logger = nullptr)
      : BaseClass(clipName, enableDebugLog, logger) {
    setName(clipName);
  }
  /// A clip that shows the library's `symbol`.
  BaseClipClass(const std::string& clipName, const char* symbol) : Clip(symbol), BaseClass(clipName) {
    setName(clipName);
  }

  using Clip::name;
};

}  // namespace dromvel
