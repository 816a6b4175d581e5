#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

/// A colour with straight alpha; every channel runs from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    /// "#rrggbb", or "#rrggbbaa" when it is not opaque.
    std::string hex() const;
};

Color mix(const Color& from, const Color& to, float amount);

/// The three tones of a material.
struct Palette {
    Color light, main, rim;

    /// A palette round any colour: its light leans to yellow and its rim to blue, as a painter's would.
    static Palette around(const Color& main);
    /// "pale", "light", "main", "rim" or "dark". Throws `std::invalid_argument` for another name.
    Color shade(std::string_view name) const;
};

/// The named palettes of the sources. Lookups throw `std::invalid_argument` for a value that is no colour.
class Palettes {
public:
    /// False when the name is taken.
    bool add(const std::string& name, const Palette& palette);

    /// Whether a value has tones of its own (a palette's name, or "light/main/rim") rather than being one colour.
    bool isPalette(std::string_view value) const;
    Palette palette(std::string_view value) const;
    /// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", "white", "black", "none", or the main tone of a palette.
    Color color(std::string_view value) const;

private:
    std::map<std::string, Palette, std::less<>> named;
};

}  // namespace bake
