#pragma once

#include <vector>

#include "runtime/art/Key.h"

namespace runtime::rig {

/// One property of a figure over a timeline. Keys are added in the order of their first frames.
template <class Value>
class Track {
 public:
  void add(const Span& span, Value value) { keys.push_back({span, std::move(value)}); }
  void set(int frame, Value value) { add({frame, frame}, std::move(value)); }
  const Value& last() const { return keys.back().value; }

  /// Calls `visit(value, progress)` for the last key that is complete at the frame and for those under way after it.
  template <class Visit>
  void visit(int frame, Visit visit) const {
    for (size_t i = settled(frame); i < keys.size() && keys[i].span.from <= frame; ++i) {
      visit(keys[i].value, keys[i].span.progress(frame));
    }
  }
  /// The value of the last key that is complete at the frame.
  const Value& at(int frame) const { return keys[settled(frame)].value; }
  Value blendedAt(int frame) const {
    Value result{};
    visit(frame, [&](const Value& value, double progress) { result = result + (value - result) * progress; });
    return result;
  }

 private:
  size_t settled(int frame) const {
    size_t index = keys.size() - 1;
    while (index > 0 && keys[index].span.to > frame) --index;
    return index;
  }

  struct Key {
    Span span;
    Value value;
  };
  std::vector<Key> keys;
};

}  // namespace runtime::rig
