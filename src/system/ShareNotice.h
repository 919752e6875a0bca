#pragma once

#include "runtime/Clip.h"
#include "runtime/Image.h"

/// Takes the place of a share sheet on the desktop: it shows what was shared and where it went. It needs no frames,
/// since the game is paused under it.
class ShareNotice : public runtime::Clip {
 public:
  /// Without a folder it says that saving failed. Its button removes it and calls `closed`.
  ShareNotice(const std::optional<std::string>& folder, const runtime::ImagePtr& picture, std::function<void()> closed);
};
