/*
 * Blends premultiplied pixels in whole numbers and finds or copies parts of an image. `composite`
 * does the clipping to the target, and `cropped` relies on it.
 */
#include "tools/bake/picture/Image.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

/// Multiplies all four channels by `factor` / 255, two at a time.
std::uint32_t faded(std::uint32_t pixel, std::uint32_t factor) {
    const auto half = [factor](std::uint32_t channels) {
        const std::uint32_t product = (channels & 0x00FF00FF) * factor + 0x00800080;
        // Each level has 16 bits of room, so two fit in one word. Adding the high byte back
        // divides by 255 with rounding: 200 times 128 gives 100.
        return (product + (product >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
    };
    return half(pixel) | half(pixel >> 8) << 8;
}

std::uint32_t blended(std::uint32_t under, std::uint32_t over, Blend blend) {
    // Paint is first reduced to the cover beneath it.
    if (blend == Blend::Clip) over = faded(over, under >> 24);
    if (blend == Blend::Over) return over + faded(under, 255 - (over >> 24));
    if (blend == Blend::Cut) return faded(under, 255 - (over >> 24));
    // Of what was there, only as much gives way as the clipped paint brings, so the alpha stays as it was.
    const std::uint32_t alpha = under >> 24;
    // With alpha 200 and clipped paint of 50, the factor is 191, which leaves 150 and restores
    // 200. Alpha 0 would divide by zero.
    return alpha == 0 ? under : over + faded(under, (alpha - (over >> 24)) * 255 / alpha);
}

}  // namespace

Image::Image(int width, int height, std::uint32_t fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

PixelRect Image::inkBounds() const {
    // `right` and `bottom` are exclusive. The edges start crossed over, so an image without ink
    // yields an empty rectangle.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        int first = 0, end = width;
        while (first < end && at(first, y) == 0) ++first;
        while (first < end && at(end - 1, y) == 0) --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

Image Image::cropped(const PixelRect& rect) const {
    Image part(rect.width, rect.height);
    // Parts of the rectangle beyond the image stay clear.
    composite(part, *this, -rect.x, -rect.y);
    return part;
}

void composite(Image& target, const Image& source, int x, int y, Blend blend, float opacity) {
    const auto factor = static_cast<std::uint32_t>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255));
    // These limits make offsets valid that are negative or reach past the target.
    const int lastRow = std::min(source.height, target.height - y);
    const int lastColumn = std::min(source.width, target.width - x);
    for (int row = std::max(0, -y); row < lastRow; ++row) {
        for (int column = std::max(0, -x); column < lastColumn; ++column) {
            const std::uint32_t over = source.at(column, row);
            if (over == 0) continue;
            std::uint32_t& under = target.at(x + column, y + row);
            under = blended(under, factor == 255 ? over : faded(over, factor), blend);
        }
    }
}

}  // namespace bake
