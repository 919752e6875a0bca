#pragma once

#include <optional>

#include "runtime/Canvas.h"
#include "runtime/Geometry.h"

/// The smallest rectangle that holds every pixel of `within` (the whole picture if not given) in which two pictures of
/// the same size differ by more than rounding. Empty where they are alike.
runtime::Rect changedArea(const runtime::Pixels& one, const runtime::Pixels& other,
                          std::optional<runtime::Rect> within = std::nullopt);

/// How many pixels of two pictures of the same size differ by more than rounding.
int changedPixels(const runtime::Pixels& one, const runtime::Pixels& other);
