#pragma once

#include <pugixml.hpp>

#include "runtime/art/Scope.h"

namespace runtime {

/// Records one SVG element as vectors, with the style sheet, the palette and whatever it refers to by id.
ImagePtr svgImage(const Scope& scope, pugi::xml_node element, const Scope::Colors& colors);

}  // namespace runtime
