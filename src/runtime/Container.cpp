/*
 * Holds an ordered list of children that share its coordinates and passes drawing, surveying, taps
 * and playback on to them. Later children are drawn over earlier ones. A child has one owner at a
 * time: adding it takes it out of its old parent's list, and removal clears the link back.
 */
#include "runtime/Container.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/Runtime.h"

namespace runtime {

namespace {

template <typename Visit>
void eachContainer(const Container& parent, Visit visit) {
  for (const auto& child : parent.children()) {
    if (auto* container = dynamic_cast<Container*>(child.get())) visit(*container);
  }
}

}  // namespace

Container::~Container() {
  // Others may still hold a child, which must not point back to a destroyed parent.
  for (const auto& child : list) child->owner = nullptr;
}

// The index counts after the child has left its old place: moving A to 2 in A, B, C gives B, C, A.
// Out-of-range values are clamped. Taking the pointer by value keeps the child alive between the
// two lists.
void Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
  if (isUnder(*child)) throw std::logic_error("cannot put " + child->path() + " inside itself");
  if (child->owner) std::erase(child->owner->list, child);
  child->owner = this;
  list.insert(list.begin() + std::clamp(index, 0, numChildren()), std::move(child));
}

void Container::removeChild(DisplayObject& child) {
  const int index = childIndex(child);
  if (index < 0) return;
  child.owner = nullptr;
  // The child may be running the very code that removes it, so a reference is handed over before
  // the list drops its own.
  Runtime::current().keepUntilIdle(list[index]);
  list.erase(list.begin() + index);
}

void Container::removeChildren() {
  while (!list.empty()) removeChild(*list.back());
}

int Container::childIndex(const DisplayObject& child) const {
  const auto found = std::ranges::find(list, &child, [](const auto& held) { return held.get(); });
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// For an object that is no child here, the index of -1 becomes a huge unsigned number and at()
// throws.
void Container::setChildIndex(DisplayObject& child, int index) { addChildAt(list.at(childIndex(child)), index); }

void Container::swapChildren(DisplayObject& first, DisplayObject& second) {
  std::swap(list.at(childIndex(first)), list.at(childIndex(second)));
}

void Container::playAll() {
  eachContainer(*this, [](Container& child) { child.playAll(); });
}

void Container::stopAll() {
  eachContainer(*this, [](Container& child) { child.stopAll(); });
}

void Container::setAllPaused(bool value) {
  eachContainer(*this, [&](Container& child) { child.setAllPaused(value); });
}

void Container::drawContent(Canvas& canvas, double opacity) const {
  for (const auto& child : list) child->drawFaded(canvas, opacity);
}

void Container::surveyContent(Survey& survey, const Matrix& screen, double opacity) const {
  for (const auto& child : list) child->survey(survey, screen, opacity);
}

bool Container::covers(Point local) const {
  return std::ranges::any_of(list, [&](const auto& child) {
    const Matrix matrix = child->matrix();
    // Goes from the parent's coordinates into the child's: for a child at x 10 with a scale of 2,
    // a tap at 30 lands on (30 - 10) / 2 = 10.
    const Point inside = matrix.inverted().map(local);
    return child->inFrame && matrix.invertible() && child->maskAdmits(inside) && child->covers(inside);
  });
}

Rect Container::contentBounds(const Matrix& through) const {
  Rect bounds;
  for (const auto& child : list) {
    if (child->inFrame) bounds = bounds.united(child->boundsThrough(through * child->matrix()));
  }
  return bounds;
}

// Opacity is handed to the children one by one, so two that overlap would show through each other.
// With at most one drawn, that cannot happen.
bool Container::fadesItself() const {
  return std::ranges::count_if(list, [](const auto& child) { return child->drawn(); }) <= 1;
}

}  // namespace runtime
