#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Paint.h"
#include "engine/render/Texture.h"
#include "engine/text/TextStyle.h"

namespace engine {

class FontFace;
struct TextLayout;

/// A glyph of a line, measured in ems.
struct ShapedGlyph {
    /// Null in a bitmap font.
    const FontFace* face = nullptr;
    unsigned id = 0;
    /// The index in the line of the first character that it stands for.
    int character = 0;
    float advance = 0;
    Vec2 offset;
};

/// A part of a text's picture.
struct TextPiece {
    RefPtr<Texture> texture;
    /// In the label's own space.
    Rect box;
    TexCoords part;
    Color tint = kWhite;
    /// The letter that it moves with, or -1.
    int character = -1;
};

/// What a text is painted for.
struct TextOrder {
    const TextLayout& layout;
    const TextFormat& format;
    const TextInk& ink;
    float pixelsPerPoint = 1;
    bool separateLetters = false;
};

/// Turns characters into glyphs, and glyphs into pictures.
class Typeface : public Ref {
public:
    /// The shared typeface of a font file. Null, and reported, if that is missing or damaged.
    static Typeface* load(const std::string& file);

    /// In ems: from the top of a line down to its baseline, and to the top of the next.
    virtual float getAscent() const = 0;
    virtual float getLineHeight() const = 0;
    /// The size in points that a bitmap font was drawn for; 0 for a font that suits any.
    virtual float getNativeSize() const { return 0; }

    /// The glyphs of one line, from left to right.
    virtual std::vector<ShapedGlyph> shape(std::u32string_view line, bool rightToLeft) = 0;
    /// The pieces, from back to front. Only with graphics.
    virtual std::vector<TextPiece> paint(const TextOrder& order) const = 0;
};

/// The two kinds, not cached.
RefPtr<Typeface> readOutlineFont(const std::string& file);
RefPtr<Typeface> readBitmapFont(const std::string& file);

/// Reports a character that no font can show.
void reportMissingGlyph(char32_t character, const std::string& fontFile);

}  // namespace engine
