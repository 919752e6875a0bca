#include "runtime/Figure.h"

#include "runtime/Survey.h"
#include "runtime/Workers.h"
#include "runtime/art/Timeline.h"
#include "runtime/rig/Performance.h"

namespace runtime {

const rig::Posture& Figure::posture() const {
  const std::lock_guard lock(Workers::lazyState());
  if (!posed || posedAt != moment()) {
    posedAt = moment();
    posed = timeline().performance->at(posedAt.frame, posedAt.clock);
  }
  return *posed;
}

void Figure::drawContent(Canvas& canvas, double) const {
  if (!canvas.visibleArea().overlaps(contentBounds({}))) return;
  posture().draw(canvas, [&](int anchor, bool behind) {
    for (size_t i = 0; i < placedChildren().size(); ++i) {
      const Layer& layer = timeline().layers[i];
      if (layer.anchor != anchor || layer.behind != behind) continue;
      const Canvas::Saved saved(canvas, posture().anchor(anchor));
      placedChildren()[i]->draw(canvas);
    }
  });
}

bool Figure::covers(Point local) const {
  return Image(contentBounds({}), [this](Canvas& canvas) { drawContent(canvas, 1); }).covers(local);
}

Rect Figure::contentBounds(const Matrix& through) const {
  Rect bounds = through.map(posture().bounds());
  for (size_t i = 0; i < placedChildren().size(); ++i) {
    const DisplayObject& held = *placedChildren()[i];
    if (!held.inFrame) continue;
    bounds = bounds.united(held.boundsThrough(through * posture().anchor(timeline().layers[i].anchor) * held.matrix()));
  }
  return bounds;
}

}  // namespace runtime

namespace runtime {

void Figure::surveyContent(Survey& survey, const Matrix& screen, double) const {
  // What it holds is drawn in among its limbs.
  Digest state;
  bool unsettled = false;
  {
    const Survey::Folding held(survey);
    for (size_t i = 0; i < placedChildren().size(); ++i) {
      placedChildren()[i]->survey(survey, screen * posture().anchor(timeline().layers[i].anchor), 1);
    }
    state << held.state();
    unsettled = held.unsettled() || this->unsettled();
  }
  state << &timeline() << moment().frame << moment().clock << screen;
  survey.add(serial(), state.value(), contentBounds(screen), unsettled);
}

}  // namespace runtime
