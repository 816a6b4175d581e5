#pragma once

#include <cstdint>

namespace engine {

/// Eight bits a channel, not premultiplied. Where only a tint is meant, the alpha is ignored.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color() = default;
    constexpr Color(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) { return Color(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
    /// This colour seen through a tint.
    constexpr Color operator*(Color tint) const {
        return Color(r * tint.r / 255, g * tint.g / 255, b * tint.b / 255, a * tint.a / 255);
    }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine
