#pragma once

#include "tools/bake/picture/Drawing.h"

namespace bake {

class Icons;

/// The pixels of a drawing on a canvas of the given size. Throws `SourceError` for broken SVG or an unknown icon.
Image paint(const Drawing& drawing, int width, int height, const Icons& icons);

}  // namespace bake
