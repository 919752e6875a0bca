#pragma once

#include <set>
#include <string>

#include "runtime/Clip.h"

class Main;

namespace drive {

/// Follows the latest play of a stage, so that its result is known after its scene has gone.
class Outcome {
 public:
  /// Call it after each frame.
  void observe(Main& main);
  /// Empty until the play has ended.
  const std::string& ending() const { return endTag; }
  /// As "ending=BAD2 stickers=1,4", with "-" for none.
  std::string summary() const;

 private:
  std::set<int> stickersHeld(Main& main) const;

  runtime::Ref<runtime::Clip> scene;
  int row = 0;
  std::string endTag;
  std::set<int> heldBefore, won;
};

}  // namespace drive
