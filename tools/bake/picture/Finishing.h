#pragma once

#include "tools/bake/picture/Drawing.h"

namespace bake {

/// Applies a finish whose lengths are all in pixels, apart from its opacity and blend. The image must have a clear
/// margin as wide as the finish's reach. Light falls from the top left.
void applyFinish(Image& image, const Finish& finish);

}  // namespace bake
