#include "engine/text/TextLayout.h"

#include <algorithm>

#include <linebreak.h>

#include "engine/text/Typeface.h"

namespace engine {
namespace {

/// In ems.
constexpr float kUnderlineDepth = 0.17f;
constexpr float kUnderlineThickness = 0.06f;
/// Lets a text fit a box that was made from its own measured width.
constexpr float kSlack = 0.01f;

struct Line {
    /// The index in the text of its first character.
    size_t start = 0;
    std::vector<ShapedGlyph> glyphs;
    float spacing = 0;
    float width = 0;
};

bool isBlank(char32_t c) { return c <= U' ' || c == U'\u200B' || c == U'\u3000'; }

bool isRightToLeft(char32_t c) {
    return (c >= 0x590 && c <= 0x8FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

/// Thai has no blanks between words, but at least a vowel stays with its consonant.
bool splitsThaiSyllable(char32_t before, char32_t after) {
    return (before >= U'\u0E40' && before <= U'\u0E44') || (after >= U'\u0E30' && after <= U'\u0E33');
}

/// The small kana and the mark of a long vowel, with which no line should start.
bool endsJapaneseSyllable(char32_t c) {
    constexpr std::u32string_view kEndings = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮー";
    return kEndings.find(c) != kEndings.npos;
}

/// Sets the lines of a text between two line feeds.
class Paragraph {
public:
    Paragraph(std::u32string_view characters, size_t firstIndex, Typeface& font, const TextFormat& textFormat)
        : text(characters),
          start(firstIndex),
          typeface(font),
          format(textFormat),
          rightToLeft(std::ranges::any_of(characters, isRightToLeft)) {}

    void addLines(std::vector<Line>& lines, float limit) const {
        Line whole = setLine(0, text.size());
        if (limit <= 0 || whole.width <= limit + kSlack) return lines.push_back(std::move(whole));

        const std::vector<float> advances = advancesOf(whole);
        const std::vector<char> breaks = findBreaks();
        for (size_t from = 0; from < text.size();) {
            const size_t next = endOfLine(from, advances, breaks, limit + whole.spacing + kSlack);
            size_t to = next;
            while (to > from && isBlank(text[to - 1])) --to;
            lines.push_back(setLine(from, to));
            from = next;
        }
    }

private:
    Line setLine(size_t from, size_t to) const {
        // Spacing would tear joined letters apart.
        Line line{start + from, typeface.shape(text.substr(from, to - from), rightToLeft),
                  rightToLeft ? 0 : format.letterSpacing};
        for (const ShapedGlyph& glyph : line.glyphs) {
            if (glyph.advance > 0) line.width += glyph.advance * format.fontSize + line.spacing;
        }
        line.width = std::max(0.f, line.glyphs.empty() ? 0 : line.width - line.spacing);
        return line;
    }

    /// By character; 0 for those that are drawn with another.
    std::vector<float> advancesOf(const Line& whole) const {
        std::vector<float> advances(text.size());
        for (const ShapedGlyph& glyph : whole.glyphs) {
            if (glyph.advance > 0) advances[glyph.character] += glyph.advance * format.fontSize + whole.spacing;
        }
        return advances;
    }

    /// By character, whether the language lets a line end after it.
    std::vector<char> findBreaks() const {
        [[maybe_unused]] static const bool started = (init_linebreak(), true);
        const std::vector<utf32_t> characters(text.begin(), text.end());
        std::vector<char> breaks(text.size());
        set_linebreaks_utf32(characters.data(), characters.size(), nullptr, breaks.data());
        for (char& verdict : breaks) verdict = verdict == LINEBREAK_ALLOWBREAK || verdict == LINEBREAK_MUSTBREAK;
        for (size_t i = 1; i < text.size(); ++i) {
            if (endsJapaneseSyllable(text[i])) breaks[i - 1] = false;
        }
        return breaks;
    }

    /// Where the next line starts. A word that is too long for a line of its own is cut between letters.
    size_t endOfLine(size_t from, const std::vector<float>& advances, const std::vector<char>& breaks,
                     float limit) const {
        size_t wordStart = from;
        size_t letterStart = from;
        float width = 0;
        for (size_t i = from; i < text.size(); ++i) {
            if (i > from && breaks[i - 1]) wordStart = i;
            if (advances[i] != 0 && i > from && !splitsThaiSyllable(text[i - 1], text[i])) letterStart = i;
            width += advances[i];
            if (width <= limit || isBlank(text[i]) || letterStart == from) continue;
            // Even where letters may part, a closing mark does not start a line if one letter can go with it.
            const bool wordIsShort = wordStart + 1 >= letterStart;
            return wordStart > from && (!format.breaksAnywhere || wordIsShort) ? wordStart : letterStart;
        }
        return text.size();
    }

    std::u32string_view text;
    size_t start;
    Typeface& typeface;
    const TextFormat& format;
    bool rightToLeft;
};

std::vector<Line> setLines(std::u32string_view text, Typeface& typeface, const TextFormat& format) {
    const float boxWidth = format.dimensions.width > 0 ? format.dimensions.width : format.maxLineWidth;
    const float limit = boxWidth > 0 ? std::max(kSlack, boxWidth - 2 * format.outlineWidth) : 0;
    std::vector<Line> lines;
    for (size_t from = 0; from <= text.size() && !text.empty();) {
        const size_t to = std::min(text.find(U'\n', from), text.size());
        Paragraph(text.substr(from, to - from), from, typeface, format).addLines(lines, limit);
        from = to + 1;
    }
    return lines;
}

/// `cell` is the line's own box.
void placeLine(TextLayout& layout, std::u32string_view text, const Line& line, const Rect& cell, float baseline,
               float em) {
    float pen = cell.minX();
    for (const ShapedGlyph& glyph : line.glyphs) {
        const size_t character = line.start + glyph.character;
        if (!isBlank(text[character])) {
            layout.glyphs.push_back(
                {glyph.face, glyph.id, static_cast<int>(character), Vec2(pen, baseline) + glyph.offset * em});
            const Rect room(pen, cell.minY(), glyph.advance * em, cell.size.height);
            layout.cells[character] = layout.cells[character].value_or(room).united(room);
        }
        if (glyph.advance > 0) pen += glyph.advance * em + line.spacing;
    }
}

}  // namespace

TextLayout layOutText(std::u32string_view text, Typeface& typeface, const TextFormat& format) {
    const std::vector<Line> lines = setLines(text, typeface, format);
    const float em = format.fontSize;
    const float margin = format.outlineWidth;
    const float lineHeight = typeface.getLineHeight() * em;
    const float pitch = lineHeight + format.lineSpacing;

    Size needed;
    for (const Line& line : lines) needed.width = std::max(needed.width, line.width + 2 * margin);
    if (!lines.empty()) needed.height = lineHeight + std::max(0.f, pitch) * (lines.size() - 1) + 2 * margin;

    TextLayout layout{.size = {format.dimensions.width > 0 ? format.dimensions.width : needed.width,
                               format.dimensions.height > 0 ? format.dimensions.height : needed.height}};
    layout.cells.resize(text.size());
    // The alignments count the halves of the spare room that come first.
    float top =
        layout.size.height - margin - (layout.size.height - needed.height) * static_cast<int>(format.vAlign) / 2;
    for (const Line& line : lines) {
        const float left = margin + (layout.size.width - 2 * margin - line.width) * static_cast<int>(format.hAlign) / 2;
        const float baseline = top - typeface.getAscent() * em;
        placeLine(layout, text, line, {left, top - lineHeight, line.width, lineHeight}, baseline, em);
        const float rule = typeface.getNativeSize() > 0 ? top - lineHeight : baseline - kUnderlineDepth * em;
        layout.underlines.emplace_back(left, rule, line.width, kUnderlineThickness * em);
        top -= pitch;
    }
    return layout;
}

Rect reachOf(const TextLayout& layout, const TextFormat& format, const TextInk& ink) {
    Rect lines = layout.underlines.empty() ? Rect() : layout.underlines.front();
    for (const Rect& line : layout.underlines) lines = lines.united(line);
    const float overhang = 1.5f * format.fontSize + format.outlineWidth + ink.shadowOffset.length();
    return Rect::around(lines.center(), lines.size + Size(overhang, overhang) * 2);
}

}  // namespace engine
