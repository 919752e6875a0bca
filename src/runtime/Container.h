#pragma once

#include <string_view>
#include <vector>

#include "runtime/DisplayObject.h"

namespace runtime {

/// A display object with ordered children, the first lowest. A removed child lives until the running dispatch is over.
class Container : public DisplayObject {
 public:
  ~Container() override;

  /// Puts the child on top, taking it from where it was.
  void addChild(std::shared_ptr<DisplayObject> child) { addChildAt(std::move(child), numChildren()); }
  void addChild(DisplayObject& child) { addChild(child.shared_from_this()); }
  void addChildAt(std::shared_ptr<DisplayObject> child, int index);
  /// Makes a child and puts it on top.
  template <typename T, typename... Args>
  std::shared_ptr<T> add(Args&&... args) {
    auto child = std::make_shared<T>(std::forward<Args>(args)...);
    addChild(child);
    return child;
  }
  /// Does nothing for an object that is not a child.
  void removeChild(DisplayObject& child);
  void removeChildren();

  int numChildren() const { return static_cast<int>(list.size()); }
  DisplayObject& childAt(int index) const { return *list.at(index); }
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return list; }
  /// -1 for an object that is not a child.
  int childIndex(const DisplayObject& child) const;
  void setChildIndex(DisplayObject& child, int index);
  void swapChildren(DisplayObject& first, DisplayObject& second);

  /// The switch for taps on descendants. While it is off, a tap on any of them is a tap on this container.
  bool childTapsEnabled() const { return childTaps; }
  void setChildTapsEnabled(bool value) { childTaps = value; }

  /// Plays or stops every clip of the subtree. Unlike a plain stop, stopAll also ends the loops that run on in
  /// a resting clip's art.
  virtual void playAll();
  virtual void stopAll();
  /// Holds every clip of the subtree as it is, or lets each go on as it did. Playing a clip releases that one.
  virtual void setAllPaused(bool value);

  void drawContent(Canvas& canvas, double opacity) const override;
  bool covers(Point local) const override;

 protected:
  Rect contentBounds(const Matrix& through) const override;
  void surveyContent(Survey& survey, const Matrix& screen, double opacity) const override;
  bool fadesItself() const override;

 private:
  std::vector<std::shared_ptr<DisplayObject>> list;
  bool childTaps = true;
};

}  // namespace runtime
