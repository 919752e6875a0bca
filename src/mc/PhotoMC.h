#pragma once

#include "runtime/Bitmap.h"
#include "runtime/Clip.h"

/// The printed class photo that ends stage PHOTO. Until it is given a snapshot it shows the photo drawn in its art.
class PhotoMC : public runtime::Clip {
 public:
  PhotoMC();

  /// Shows the snapshot, in place of any earlier one.
  void setBpm(runtime::ImagePtr snapshot);
  /// Shows the inset portrait of the pupil who is missing from the group.
  void setBetuwaku() { betuwakuMC.show(); }
  /// Lets go of the snapshot. May be called again.
  void _remove();

 private:
  Clip& betuwakuMC = clip("_betuwakuMC");
  std::shared_ptr<runtime::Bitmap> photoBmp = clip("_photoMC").add<runtime::Bitmap>();
};
