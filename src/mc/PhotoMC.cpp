/*
 * Puts a snapshot into the photo's art, scaled and centred, and drops it on removal.
 */
#include "mc/PhotoMC.h"

#include <utility>

namespace {

constexpr double PRINT_SCALE = 0.92, PRINT_RISE = 30;

const runtime::ClipClass<PhotoMC> registered("PhotoMC");

}  // namespace

PhotoMC::PhotoMC() : Clip("PhotoMC") { betuwakuMC.hide(); }

void PhotoMC::setBpm(runtime::ImagePtr snapshot) {
  photoBmp->setImage(std::move(snapshot));
  photoBmp->setScale(PRINT_SCALE);
  photoBmp->centre();
  // The rise is measured from the y that centre() leaves, so it comes last.
  photoBmp->setY(photoBmp->y() - PRINT_RISE);
}

void PhotoMC::_remove() {
  photoBmp->setImage(nullptr);
  removeChildren();
}
