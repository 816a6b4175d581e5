#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/PaintedNode.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextStyle.h"

namespace engine {

class TextPicture;
class Typeface;
struct TextLayout;
struct TextPiece;

/// A UTF-8 text in any script, anchored at its centre. Its content size is right after every change. All lengths are
/// points. It is drawn as one picture, made for the pixels that it covers on screen; the node's colour tints all of it.
///
///     auto* title = make<Label>("Level 27", "Font/PoetsenOne-Regular.ttf", 36.f);
///     auto* price = make<Label>("$1.99", "BMFont/StorePriceFont.fnt");
class Label : public PaintedNode {
public:
    Label();
    ~Label() override;
    /// Empty, until it has a font.
    bool init() { return true; }
    /// These fail, and report it, if the font is missing or damaged.
    bool init(const std::string& content, const std::string& fontFile, float fontSize);
    bool init(const std::string& content, const std::string& fontFile, const TextFormat& textFormat);
    /// With a bitmap font, at its own size.
    bool init(const std::string& content, const std::string& bitmapFontFile);

    virtual void setString(const std::string& content);
    const std::string& getString() const { return text; }

    // Font

    /// A TrueType or OpenType file, or a bitmap font (`.fnt`). False, with nothing changed, if it cannot be loaded.
    bool setFont(const std::string& file, float fontSize);
    const std::string& getFontFile() const { return fontName; }
    /// That of a bitmap font is the height of a line.
    virtual void setFontSize(float size) { change(&TextFormat::fontSize, size); }
    float getFontSize() const { return format.fontSize; }

    // Layout: see `TextFormat`

    void setFormat(const TextFormat& value);
    const TextFormat& getFormat() const { return format; }
    void setDimensions(Size box) { change(&TextFormat::dimensions, box); }
    void setMaxLineWidth(float width) { change(&TextFormat::maxLineWidth, width); }
    void setAlignment(HAlign horizontal) { change(&TextFormat::hAlign, horizontal); }
    void setAlignment(HAlign horizontal, VAlign vertical);
    void setLetterSpacing(float extra) { change(&TextFormat::letterSpacing, extra); }
    void setLineSpacing(float extra) { change(&TextFormat::lineSpacing, extra); }
    void setBreakAnywhere(bool anywhere) { change(&TextFormat::breaksAnywhere, anywhere); }
    int getLineCount() const;

    // Look. Outlines are for TrueType fonts only.

    void setTextColor(Color fill);
    Color getTextColor() const { return ink.color; }
    void setOutline(Color outlineColor, float width);
    void setShadow(Color shadowColor, Vec2 offset);
    void setUnderlined(bool underlined);
    /// Takes outline and shadow away.
    void clearEffects();
    const TextInk& getInk() const { return ink; }

    // Letters

    /// The child sprite that from now on draws the character (code point) with that index, to be moved and tinted by
    /// itself. The first call makes them all, in order. Null for blanks, and for marks and joined letters that are
    /// drawn with the one before. They follow changes of the layout, and go when the text changes.
    Sprite* getLetter(int index);
    /// In code points.
    int getLength() const { return static_cast<int>(characters.size()); }

    void draw(Renderer& renderer, const Affine& world) override;

private:
    template <class T>
    void change(T TextFormat::*field, T value) {
        TextFormat changed = format;
        changed.*field = value;
        setFormat(changed);
    }
    template <class T>
    void change(T TextInk::*field, T value) {
        TextInk changed = ink;
        changed.*field = value;
        setInk(changed);
    }
    void setInk(const TextInk& value);
    void layOut();
    void placeLetters();
    void dropLetters();
    void drawPiece(Renderer& renderer, const Affine& world, const TextPiece& piece) const;

    std::string text;
    std::u32string characters;
    std::string fontName;
    RefPtr<Typeface> typeface;
    TextFormat format;
    TextInk ink;
    std::unique_ptr<TextLayout> layout;
    /// Made when it is first drawn, and dropped by every change.
    std::unique_ptr<TextPicture> picture;
    /// By character index; empty until a letter is asked for.
    std::vector<RefPtr<Sprite>> letters;
};

}  // namespace engine
