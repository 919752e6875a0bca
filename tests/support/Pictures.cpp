/*
 * Compares two pictures pixel by pixel, to find where they differ or how much. Both functions
 * share one tolerance, and both take their bounds from the first picture, so the second must be of
 * the same size.
 */
#include "support/Pictures.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Each 8-bit channel, alpha included, is compared by itself: 0x10 against 0x1c is 12 apart and
// passes, 13 would count.
bool differ(unsigned one, unsigned other) {
  constexpr int ROUNDING = 12;
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = static_cast<int>((one >> shift) & 0xff), b = static_cast<int>((other >> shift) & 0xff);
    if (std::abs(a - b) > ROUNDING) return true;
  }
  return false;
}

}  // namespace

runtime::Rect changedArea(const runtime::Pixels& one, const runtime::Pixels& other,
                          std::optional<runtime::Rect> within) {
  const runtime::Rect picture{0, 0, static_cast<double>(one.width()), static_cast<double>(one.height())};
  // Cut to the picture first, so that no pixel outside it is read.
  const runtime::Rect searched = within ? within->intersected(picture).roundedOut() : picture;
  runtime::Rect changed;
  for (int y = static_cast<int>(searched.y); y < searched.bottom(); ++y) {
    for (int x = static_cast<int>(searched.x); x < searched.right(); ++x) {
      if (differ(one.argb(x, y), other.argb(x, y))) changed = changed.united({double(x), double(y), 1, 1});
    }
  }
  return changed;
}

int changedPixels(const runtime::Pixels& one, const runtime::Pixels& other) {
  int changed = 0;
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) changed += differ(one.argb(x, y), other.argb(x, y));
  }
  return changed;
}
