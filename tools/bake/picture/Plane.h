#pragma once

#include <vector>

#include "tools/bake/picture/Image.h"

namespace bake {

/// One number for each pixel of an image.
struct Plane {
    int width = 0, height = 0;
    std::vector<float> values;

    Plane(int width, int height) : width(width), height(height), values(static_cast<std::size_t>(width) * height) {}

    /// An image's alpha, from 0 to 1.
    static Plane coverage(const Image& image);

    float& at(int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; }
    float at(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }
    /// Zero outside the plane.
    float sample(int x, int y) const { return x < 0 || y < 0 || x >= width || y >= height ? 0 : at(x, y); }

    /// A near-Gaussian blur that takes the outside for zero.
    Plane blurred(float sigma) const;
    /// Moved down, also by a fraction of a pixel.
    Plane lowered(float distance) const;
    /// For a coverage: each pixel's distance to the silhouette's edge, positive inside, true to a fraction of a pixel.
    Plane signedDistance() const;
};

}  // namespace bake
