/*
 * Converts between the text of colours and palettes and their values. Palettes::palette and
 * Palettes::color call each other: a plain colour becomes a palette built around it, and a palette
 * used as a colour gives its main tone. The isPalette test keeps them from calling each other
 * forever with the same text, so both must go on using it.
 */
#include "tools/bake/source/Palettes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "tools/bake/source/Scope.h"

namespace bake {
namespace {

std::optional<Color> parseHex(std::string_view digits) {
    // Up to four digits mean one per channel, so "f80" gives 1, 8/15 and 0. Five or seven digits
    // fit neither form and are refused.
    const std::size_t perChannel = digits.size() <= 4 ? 1 : 2;
    const std::size_t count = digits.size() / perChannel;
    if (count < 3 || count > 4 || digits.size() % perChannel != 0) return std::nullopt;
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < count; ++i) {
        unsigned level = 0;
        const char* start = digits.data() + i * perChannel;
        // Comparing the end pointer makes sure every digit was read; "1g" stops after the first
        // one.
        if (std::from_chars(start, start + perChannel, level, 16).ptr != start + perChannel) return std::nullopt;
        channels[i] = static_cast<float>(level) / (perChannel == 1 ? 15 : 255);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::string Color::hex() const {
    std::string text = "#";
    for (const float channel : {r, g, b, a}) {
        const long level = std::lround(std::clamp(channel, 0.0f, 1.0f) * 255);
        text += {"0123456789abcdef"[level / 16], "0123456789abcdef"[level % 16]};
    }
    // The text has nine characters here, so a final "ff" is the alpha and never the blue; opaque
    // colours shrink to seven.
    if (text.ends_with("ff")) text.resize(7);
    return text;
}

Color mix(const Color& from, const Color& to, float amount) {
    return {std::lerp(from.r, to.r, amount), std::lerp(from.g, to.g, amount), std::lerp(from.b, to.b, amount),
            std::lerp(from.a, to.a, amount)};
}

Palette Palette::around(const Color& main) {
    // For a level of 0.5 and a haze of 0.3, this first gives 0.6 and then 0.72. The haze lifts
    // even black, to 0.3.
    const auto lit = [](float level, float haze) { return std::lerp(std::min(1.0f, level * 1.2f), 1.0f, haze); };
    const auto shaded = [](float level, float share) { return std::pow(level, 1.3f) * share; };
    return {{lit(main.r, 0.3f), lit(main.g, 0.3f), lit(main.b, 0.22f), main.a},
            main,
            {shaded(main.r, 0.72f), shaded(main.g, 0.66f), shaded(main.b, 0.76f), main.a}};
}

Color Palette::shade(std::string_view name) const {
    if (name == "pale") return mix(light, {1, 1, 1, light.a}, 0.6f);
    if (name == "light") return light;
    if (name == "main") return main;
    if (name == "rim") return rim;
    // Darkens twice, by taking the rim of a palette built around the rim.
    if (name == "dark") return around(rim).rim;
    throw std::invalid_argument("unknown shade '" + std::string(name) + "': use pale, light, main, rim or dark");
}

// Keeps the first palette of a name and returns false for a repeated one.
bool Palettes::add(const std::string& name, const Palette& palette) { return named.emplace(name, palette).second; }

bool Palettes::isPalette(std::string_view value) const {
    return named.contains(value) || (value.find('/') != std::string_view::npos && splitList(value, '/').size() == 3);
}

Palette Palettes::palette(std::string_view value) const {
    if (const auto found = named.find(value); found != named.end()) return found->second;
    if (!isPalette(value)) return Palette::around(color(value));
    const std::vector<std::string> tones = splitList(value, '/');
    // Each tone goes through color, so it may itself be the name of a palette and then gives its
    // main tone.
    return {color(tones[0]), color(tones[1]), color(tones[2])};
}

Color Palettes::color(std::string_view value) const {
    if (value == "white") return {1, 1, 1};
    if (value == "black") return {0, 0, 0};
    if (value == "none") return {0, 0, 0, 0};
    if (isPalette(value)) return palette(value).main;
    if (const auto parsed = value.starts_with('#') ? parseHex(value.substr(1)) : std::nullopt) return *parsed;
    throw std::invalid_argument("unknown colour '" + std::string(value) + "'");
}

}  // namespace bake
