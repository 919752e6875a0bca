#pragma once

namespace dromvel {

class IFDisposable {
 public:
  virtual ~IFDisposable() = default;
  /// Releases what the object holds; it is not used afterwards.
  virtual void dispose() = 0;
};

}  // namespace dromvel
