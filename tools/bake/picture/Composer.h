#pragma once

#include <vector>

#include "tools/bake/picture/Drawing.h"
#include "tools/bake/picture/LayerWords.h"

namespace bake {

class Studio;

/// Works out layer statements in a box: parts are expanded, loops unrolled and everything placed. Throws `SourceError`.
std::vector<Layer> composeLayers(const Studio& studio, const std::vector<Statement>& statements, const Scope& scope,
                                 const Extent& box);

}  // namespace bake
