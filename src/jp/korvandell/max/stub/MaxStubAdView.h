#pragma once

#include <string>

#include "runtime/Container.h"

namespace jp::korvandell::max {

/// A dummy ad of fixed size: a half-transparent black area with its title and unit id in the middle.
class MaxStubAdView : public runtime::Container {
 public:
  /// The medium rectangle.
  MaxStubAdView(const std::string& title, const std::string& adUnitId, int width, int height, double scale);

  int adWidth() const { return static_cast<int>(area.width); }
  int adHeight() const { return static_cast<int>(area.height); }

 protected:
  /// Only the area.
  MaxStubAdView(int width, int height, double scale);
  void addTexts(runtime::Container& holder, const std::string& title, const std::string& adUnitId, double size,
                double gap) const;

  const runtime::Rect area;
};

}  // namespace jp::korvandell::max
