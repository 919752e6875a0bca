#pragma once

#include <string>

#include "pop/BasePop.h"
#include "runtime/Bitmap.h"

/// Shows a snapshot of the stage with its share text, and hands both to the share sheet.
class SnapshotPop : public BasePop {
 public:
  /// True while open.
  bool _loop();
  void _remove() override;

 protected:
  /// `linkScheme` goes in front of the link in the share text.
  SnapshotPop(std::string_view symbol, std::string linkScheme);
  /// The snapshot replaces the last one.
  void openWith(runtime::ImagePtr snapshot);

 private:
  std::string headline() const;

  const std::string linkScheme;
  std::shared_ptr<runtime::Bitmap> photo;
  std::string shareStr;
};
