/*
 * Finds display objects by dotted names, and points at which they can be pressed. findAll() walks
 * the tree with visitTree() and compares each object's ancestors with the name. searchGrid()
 * offers points to a test of the caller's, and pressReaches() asks the runtime what a press at a
 * point would hit.
 */
#include "drive/Search.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "runtime/Runtime.h"

namespace drive {

using runtime::DisplayObject;
using runtime::Point;

namespace {

// The object's own name comes first, then outwards: "a.b.c" becomes c, b, a, the order in which
// parent() meets them.
std::vector<std::string> partsFromLast(const std::string& name) {
  std::vector<std::string> parts;
  std::istringstream text(name);
  for (std::string part; std::getline(text, part, '.');) parts.insert(parts.begin(), part);
  return parts;
}

/// Empty for the runtime's own classes.
std::string gameClassOf(const DisplayObject& object) {
  // The demangler allocates with malloc, so the buffer must go to std::free.
  const std::unique_ptr<char, void (*)(void*)> full(
      abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = full ? full.get() : "";
  return name.starts_with("runtime::") ? "" : name.substr(name.rfind(':') + 1);
}

bool ancestorsMatch(const DisplayObject& object, const std::vector<std::string>& parts, bool allowGaps) {
  // The caller has already matched the object's own name, so the count starts at 1 and the climb
  // at the parent. Nameless ancestors that do not match are passed over even when gaps are not
  // allowed.
  size_t matched = 1;
  for (const auto* up = object.parent(); up && matched < parts.size(); up = up->parent()) {
    if (up->name() == parts[matched] || gameClassOf(*up) == parts[matched]) {
      ++matched;
    } else if (!up->name().empty() && !allowGaps) {
      return false;
    }
  }
  return matched == parts.size();
}

}  // namespace

void visitTree(DisplayObject& top, const std::function<void(DisplayObject&)>& visit) {
  visit(top);
  if (const auto* container = dynamic_cast<runtime::Container*>(&top)) {
    for (const auto& child : container->children()) visitTree(*child, visit);
  }
}

std::vector<DisplayObject*> findAll(DisplayObject& top, const std::string& name) {
  const auto parts = partsFromLast(name);
  if (parts.empty()) return {};
  std::vector<DisplayObject*> exact, loose;
  visitTree(top, [&](DisplayObject& object) {
    if (object.name() != parts.front() || !ancestorsMatch(object, parts, true)) return;
    (ancestorsMatch(object, parts, false) ? exact : loose).push_back(&object);
  });
  // Loose matches count only if there is no exact one. The visit runs from bottom to top, so the
  // reversal puts the topmost first, and the stable partition keeps that order among the shown and
  // the hidden.
  auto found = exact.empty() ? loose : exact;
  std::ranges::reverse(found);
  std::stable_partition(found.begin(), found.end(), std::mem_fn(&DisplayObject::shown));
  return found;
}

std::optional<Point> parsePoint(const std::string& text) {
  std::istringstream input(text);
  Point point;
  char comma = 0;
  // The eof() check refuses trailing text: "3,4" passes, "3,4x" does not.
  if (input >> point.x >> comma >> point.y && comma == ',' && input.eof()) return point;
  return std::nullopt;
}

std::optional<Point> searchGrid(const runtime::Rect& area, int side, const std::function<bool(Point)>& test) {
  if (area.empty()) return std::nullopt;
  std::vector<Point> offsets;
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      offsets.push_back({(column + 0.5) / side - 0.5, (row + 0.5) / side - 0.5});
    }
  }
  // Distance is measured in fractions of the area, not in units. With side 3 the offsets are -1/3,
  // 0 and 1/3, so the exact middle is tried first; with side 2 they are -1/4 and 1/4, and it is
  // not tried.
  std::ranges::stable_sort(offsets, {}, [](Point offset) { return offset.x * offset.x + offset.y * offset.y; });
  for (const Point offset : offsets) {
    const Point point = area.centre() + Point{offset.x * area.width, offset.y * area.height};
    if (test(point)) return point;
  }
  return std::nullopt;
}

bool pressReaches(Point point, const DisplayObject& object) {
  if (!object.hitTestShape(point)) return false;
  const auto* target = runtime::Runtime::current().targetAt(point);
  if (!target) return false;
  if (target->isUnder(object)) return true;
  const auto* holder = dynamic_cast<const runtime::Container*>(target);
  // A container that keeps taps from its children is the target itself, so a press on a child
  // inside it counts too.
  return holder && !holder->childTapsEnabled() && object.isUnder(*holder);
}

std::string describe(const DisplayObject& object) {
  std::string path;
  for (const auto* up = &object; up; up = up->parent()) {
    const std::string part = up->name().empty() ? gameClassOf(*up) : up->name();
    if (!part.empty()) path = path.empty() ? part : part + "." + path;
  }
  return path;
}

}  // namespace drive
