#include "dromvel/utility/McUtil.h"

#include "runtime/Clip.h"

namespace dromvel {

namespace {

/// A clip walks its own subtree, plain containers in it included.
void walk(runtime::Container& container, void (runtime::Clip::*forAll)()) {
  if (auto* clip = dynamic_cast<runtime::Clip*>(&container)) return (clip->*forAll)();
  for (const auto& child : container.children()) {
    if (auto* inner = dynamic_cast<runtime::Container*>(child.get())) walk(*inner, forAll);
  }
}

}  // namespace

void McUtil::stopAllClips(runtime::Container& container) { walk(container, &runtime::Clip::stopAll); }
void McUtil::playAllClips(runtime::Container& container) { walk(container, &runtime::Clip::playAll); }

}  // namespace dromvel
