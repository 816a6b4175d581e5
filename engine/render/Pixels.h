#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// A picture in memory: four bytes (red, green, blue, alpha) a pixel, rows from the top.
struct Pixels {
    /// No picture is wider or taller; a file that says so is damaged.
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    /// Empty when only the size was read.
    std::vector<uint8_t> bytes{};
    bool premultiplied = false;

    /// A transparent picture.
    static Pixels blank(int width, int height, bool premultiplied = false);
    static bool isValidSize(int64_t width, int64_t height) {
        return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
    }

    uint8_t* at(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * 4]; }
    /// Whether `at` may be asked for this pixel; never when only the size was read.
    bool contains(int x, int y) const { return !bytes.empty() && x >= 0 && y >= 0 && x < width && y < height; }

    /// Multiplies the colours by their alpha, unless that has been done.
    void premultiply();
    bool isOpaque() const;
};

}  // namespace engine
