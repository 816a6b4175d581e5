#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A rectangle of pixels, from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
};

/// Rows from the top of premultiplied 0xAARRGGBB pixels: the layout of a cairo ARGB32 surface with stride 4 x width.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    Image() = default;
    Image(int width, int height, std::uint32_t fill = 0);

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// The smallest rectangle that holds all that is not transparent.
    PixelRect inkBounds() const;
    /// A copy of a rectangle, which may reach outside the image.
    Image cropped(const PixelRect& rect) const;
};

enum class Blend {
    Over,
    Clip,  ///< shows only on what is already there
    Cut,   ///< erases what is already there
};

/// Draws `source` with its top left corner at (x, y).
void composite(Image& target, const Image& source, int x, int y, Blend blend = Blend::Over, float opacity = 1);

/// The bytes of a picture file in the format of the path's ending: ".png", ".webp" or ".pvr.z". Throws
/// `std::invalid_argument` for another.
std::string encodeImage(const Image& image, std::string_view path);

}  // namespace bake
