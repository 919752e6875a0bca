#pragma once

#include "runtime/Bitmap.h"
#include "runtime/Container.h"

/// Makes the image the holder's only content, centred on its origin.
inline void showPicture(runtime::Container& holder, runtime::ImagePtr image) {
  holder.removeChildren();
  holder.add<runtime::Bitmap>(std::move(image))->centre();
}
