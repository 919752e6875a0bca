#pragma once

#include "runtime/Clip.h"

namespace runtime {

namespace rig {
class Posture;
}

/// A person of the rig. Its children are what it holds, each in the coordinates of its anchor.
class Figure : public Clip {
 public:
  explicit Figure(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline), Following{}) {}

  void drawContent(Canvas& canvas, double opacity) const override;
  bool covers(Point local) const override;

 protected:
  Rect contentBounds(const Matrix& through) const override;
  void surveyContent(Survey& survey, const Matrix& screen, double opacity) const override;
  bool fadesItself() const override { return false; }

 private:
  const rig::Posture& posture() const;

  mutable std::shared_ptr<const rig::Posture> posed;
  mutable Moment posedAt;
};

}  // namespace runtime
