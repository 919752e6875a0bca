#pragma once

#include <cmath>

#include "runtime/DisplayObject.h"
#include "runtime/Image.h"
#include "runtime/Survey.h"

namespace runtime {

/// Shows a shared image, or nothing. Library images have their origin at the top left, and count as filling their
/// whole rectangle for taps.
class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(ImagePtr image = nullptr) : picture(std::move(image)) { markAsArt(); }

  const ImagePtr& image() const { return picture; }
  void setImage(ImagePtr image) { picture = std::move(image); }
  /// Moves the bitmap so that its middle lies on its parent's origin.
  void centre() { setPosition(-width() / 2, -height() / 2); }

  void drawContent(Canvas& canvas, double opacity) const override {
    if (picture) picture->draw(canvas, opacity);
  }
  bool covers(Point local) const override { return picture && picture->bounds().contains(local); }

 protected:
  Rect contentBounds(const Matrix& through) const override { return picture ? through.map(picture->bounds()) : Rect{}; }
  void surveyContent(Survey& survey, const Matrix& screen, double opacity) const override {
    // Pixels that the picture no longer remembers would be drawn otherwise now.
    held = picture && picture->keep(screen);
    if (picture) survey.addChoice(picture.get(), screen, contentBounds(screen));
    // Remembered pixels of scattered things, as a band of rain has, are surveyed where they have something: copied,
    // they leave the rest of the screen as it is.
    if (held && !survey.folds()) {
      if (const auto inked = picture->inkedOn(screen, survey.visibleArea());
          inked && opaqueArea(screen, opacity, survey.visibleArea()).empty()) {
        const std::uint64_t state = (Digest() << contentState() << opacity << screen).value();
        const Point origin = screen.map(Point{});
        for (const Rect& part : *inked) {
          // A part is the same one wherever the picture is moved.
          const std::uint64_t object =
              (Digest() << serial() << part.x - std::floor(origin.x + 0.501) << part.y - std::floor(origin.y + 0.501))
                  .value();
          survey.addInPlace(object, state, part, unsettled());
        }
        return;
      }
    }
    // Its remembered pixels are copied onto whole pixels; others are resampled, or painted. One painted lately is
    // likely to be painted again, and the part of the screen drawn straight would then be drawn again as a group.
    surveyAsOne(survey, screen, opacity, held, picture && !picture->paintedLately());
  }
  std::uint64_t contentState() const override { return picture ? picture->serial() * 2 + held : 0; }
  Rect opaqueArea(const Matrix& screen, double opacity, const Rect& visible) const override {
    return picture && opacity >= 1 ? picture->opaqueOn(screen, visible) : Rect{};
  }

 private:
  ImagePtr picture;
  mutable bool held = false;
};

/// A vector drawing, which takes taps only where it is inked.
class Drawing : public Bitmap {
 public:
  using Bitmap::Bitmap;
  bool covers(Point local) const override { return image()->covers(local); }
};

}  // namespace runtime
