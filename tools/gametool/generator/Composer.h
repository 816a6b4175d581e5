#pragma once

#include "tools/gametool/drawing/LevelDrawing.h"
#include "tools/gametool/generator/Brief.h"

namespace gametool {

/// Draws a level to a brief, all but its moves and stars. Each `layout` gives another design; a greater `effort` makes
/// much the same design harder, 1 being ordinary. Throws Misfit where the design does not come off.
LevelDrawing compose(const Brief& brief, int layout, float effort);

}  // namespace gametool
