#pragma once

#include <optional>

#include "runtime/Image.h"

namespace runtime {

/// What the art does to a placed object as a whole.
struct Look {
  Point pivot;
  std::optional<Rect> mask;
  double maskRadius = 0;
  ImagePtr maskImage;
  Color tint;
  bool grey = false;
  Color outline;
  double outlineWidth = 0;

  bool operator==(const Look&) const = default;
};

}  // namespace runtime
