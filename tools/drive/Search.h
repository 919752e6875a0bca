#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Container.h"

/// Finding things in the display tree, and places on them.
namespace drive {

/// Visits the object and all under it, from the bottom of the picture to its top.
void visitTree(runtime::DisplayObject& top, const std::function<void(runtime::DisplayObject&)>& visit);

/// The objects whose path ends in the dotted name: shown ones first, and of those the topmost. If there are none,
/// the name's parts may have other ancestors between them.
std::vector<runtime::DisplayObject*> findAll(runtime::DisplayObject& top, const std::string& name);

/// "X,Y" as a point; nothing for any other text.
std::optional<runtime::Point> parsePoint(const std::string& text);

/// The point nearest the middle of the area, of a grid of `side` x `side`, that passes the test.
std::optional<runtime::Point> searchGrid(const runtime::Rect& area, int side,
                                         const std::function<bool(runtime::Point)>& test);

/// Whether a press at the point would go to the object or to something in it.
bool pressReaches(runtime::Point point, const runtime::DisplayObject& object);

/// The object's path, with its class's name in place of a missing instance name.
std::string describe(const runtime::DisplayObject& object);

}  // namespace drive
