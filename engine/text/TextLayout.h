#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"

namespace engine {

class FontFace;
class Typeface;

struct PlacedGlyph {
    const FontFace* face = nullptr;
    unsigned id = 0;
    /// The index in the text of the first character that it stands for.
    int character = 0;
    /// On the baseline.
    Vec2 origin;
};

/// Where everything in a text goes, in points from the bottom left of its box.
struct TextLayout {
    Size size;
    /// Blanks are left out. The glyphs of one character follow each other.
    std::vector<PlacedGlyph> glyphs;
    /// By character: the room that it takes in its line, if it has glyphs of its own.
    std::vector<std::optional<Rect>> cells;
    /// One for each line.
    std::vector<Rect> underlines;
};

/// Breaks the text into lines, shapes them and aligns them.
TextLayout layOutText(std::u32string_view text, Typeface& typeface, const TextFormat& format);

/// A box that surely holds all the ink of a text, which may overflow its own box.
Rect reachOf(const TextLayout& layout, const TextFormat& format, const TextInk& ink);

}  // namespace engine
