#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/FontFace.h"

namespace engine {

/// How much of each pixel of a box some shapes cover. Shapes are in pixels, with y up.
class Coverage {
public:
    Coverage(int leftmost, int lowest, int columns, int rows);

    void fill(const Shape& shape, FT_LibraryRec_* library);
    /// Covers all that lies within a distance of the shape's edge. Working from the true distance, and not from an
    /// offset curve, keeps corners round and leaves no flaw where narrow gaps close up.
    void stroke(const Shape& shape, float radius);

    /// From 0 to 1, counted from the box's bottom left; 0 outside it.
    float at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height ? values[static_cast<size_t>(y) * width + x] / 255.f : 0;
    }

private:
    void strokeSegment(Vec2 from, Vec2 to, float radius);

    Vec2 corner;
    int width;
    int height;
    std::vector<uint8_t> values;
};

}  // namespace engine
