/*
 * Loads a bitmap font from a text description plus one texture page, and serves it as a Typeface.
 * Reading parses the file line by line into glyph and kerning tables and rejects it if it looks
 * incomplete. Shaping then turns characters into glyph ids with advances in ems, and painting
 * turns the placed glyphs into textured boxes at the wanted font size. Both rely on a successful
 * read, which guarantees a positive em and a loaded page.
 */
#include <charconv>
#include <map>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

/// A line of a font file, such as `char id=36 x=2`.
struct Statement {
    std::string_view line;

    // Compares the whole first word, so a `chars` line is not taken for a `char` line.
    bool is(std::string_view kind) const { return line.substr(0, line.find(' ')) == kind; }

    /// The rest of the line after `key=`.
    std::string_view after(const std::string& key) const {
        // The space in front and the equals sign behind keep `x` from matching `xoffset`; the 2
        // added below skips those two characters.
        const size_t start = line.find(" " + key + "=");
        return start == line.npos ? std::string_view{} : line.substr(start + key.size() + 2);
    }
    // Parsing stops at the first character that is not part of the number. A missing key or
    // unreadable value gives 0.
    int number(const std::string& key) const {
        const std::string_view text = after(key);
        int value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
    /// False for a `char` line that was cut or garbled.
    bool isWholeGlyph() const {
        for (const char* key : {"id", "x", "y", "width", "height", "xadvance"}) {
            // The value must begin with a digit, so a missing, empty or negative one fails. The
            // offsets are not checked here and fall back to 0.
            if (after(key).find_first_of("0123456789") != 0) return false;
        }
        return true;
    }
    std::string quoted(const std::string& key) const {
        const std::string_view text = after(key);
        // The value may contain spaces, since it ends at the closing quote. For `"a.png"` that
        // quote is at index 6, which gives a length of 5.
        return text.starts_with('"') ? std::string(text.substr(1, text.find('"', 1) - 1)) : "";
    }
};

/// Its em is the height of a line, and its baseline the top of that.
class BitmapFont : public Typeface {
public:
    explicit BitmapFont(std::string fontFile) : file(std::move(fontFile)) {}

    bool read() {
        const std::string path = files::fullPath(file);
        const std::string text = files::read(path).value_or("");
        std::string pageFile;
        // A file cut short ends within a line, or lacks some of the characters that it counts.
        bool damaged = !text.ends_with('\n');
        // Starting at -1 makes a file without a `chars` line fail the comparison below, even if it
        // has no characters.
        int counted = -1, characters = 0;
        for (const std::string& line : split(text, '\n')) {
            const Statement statement{line};
            if (statement.is("common")) em = statement.number("lineHeight");
            if (statement.is("page")) pageFile = statement.quoted("file");
            if (statement.is("chars")) counted = statement.number("count");
            if (statement.is("char")) {
                damaged = damaged || !statement.isWholeGlyph();
                // Lines are counted rather than table entries, so a repeated id still adds to the
                // total while its later glyph replaces the earlier one.
                addGlyph(statement);
                ++characters;
            }
            if (statement.is("kerning")) {
                kerning[{statement.number("first"), statement.number("second")}] = statement.number("amount");
            }
        }
        if (damaged || counted != characters || em <= 0 || pageFile.empty() || glyphs.empty()) {
            reportMissingAsset("font", file);
            return false;
        }
        // The page name is taken relative to the folder of the font file.
        page = textures().load(files::folderOf(path) + pageFile);
        return page != nullptr;
    }

    float getAscent() const override { return 0; }
    float getLineHeight() const override { return 1; }
    float getNativeSize() const override { return em / page->getPixelsPerPoint(); }

    // Advances are divided by em so that layout can scale them to any size: an xadvance of 20 with
    // kerning -2 and an em of 36 gives 0.5. A character without a glyph is reported and left out,
    // but the indices of the others still refer to the original line.
    std::vector<ShapedGlyph> shape(std::u32string_view line, bool /*rightToLeft*/) override {
        std::vector<ShapedGlyph> shaped;
        for (size_t i = 0; i < line.size(); ++i) {
            const auto glyph = glyphs.find(line[i]);
            if (glyph == glyphs.end()) {
                reportMissingGlyph(line[i], file);
                continue;
            }
            // Kerning looks one character ahead and is added to the left glyph's advance; the last
            // character has no pair.
            const auto pair = i + 1 < line.size() ? kerning.find({line[i], line[i + 1]}) : kerning.end();
            const float advance = glyph->second.advance + (pair == kerning.end() ? 0 : pair->second);
            shaped.push_back({.id = line[i], .character = static_cast<int>(i), .advance = advance / em});
        }
        return shaped;
    }

    std::vector<TextPiece> paint(const TextOrder& order) const override {
        std::vector<TextPiece> pieces;
        // One pass draws all glyphs and underlines in one tint, and a fully transparent tint draws
        // nothing. The shadow pass goes first so that the text lies over it.
        const auto addPass = [&](Color tint, Vec2 shift) {
            if (tint.a == 0) return;
            for (const PlacedGlyph& placed : order.layout.glyphs) {
                pieces.push_back(pieceOf(placed, order.format.fontSize / em, shift, tint));
            }
            if (!order.ink.underlined) return;
            for (const Rect& rule : order.layout.underlines) {
                pieces.push_back({.box = {rule.origin + shift, rule.size}, .tint = tint});
            }
        };
        addPass(order.ink.shadowColor, order.ink.shadowOffset);
        addPass(order.ink.color, {});
        return pieces;
    }

private:
    /// In pixels, with y down.
    struct Glyph {
        Rect region;
        Vec2 offset;
        float advance = 0;
    };

    void addGlyph(const Statement& line) {
        glyphs[line.number("id")] = {
            Rect(line.number("x"), line.number("y"), line.number("width"), line.number("height")),
            Vec2(line.number("xoffset"), line.number("yoffset")), static_cast<float>(line.number("xadvance"))};
    }

    TextPiece pieceOf(const PlacedGlyph& placed, float scale, Vec2 shift, Color tint) const {
        // The id must come from this font's own shape, because at throws for an unknown one.
        const auto& [region, offset, advance] = glyphs.at(placed.id);
        // The file measures yoffset downwards from the top of the line, while the box starts at
        // its lower edge with y up. With yoffset 4, height 20 and scale 0.5 the box runs from -12
        // to -2.
        const Vec2 corner = Vec2(offset.x, -offset.y - region.size.height) * scale;
        const Size sheet(page->getPixelWidth(), page->getPixelHeight());
        const TexCoords part{region.minX() / sheet.width, region.minY() / sheet.height, region.maxX() / sheet.width,
                             region.maxY() / sheet.height};
        return {page, {placed.origin + shift + corner, region.size * scale}, part, tint, placed.character};
    }

    std::string file;
    float em = 0;
    RefPtr<Texture> page;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kerning;
};

}  // namespace

RefPtr<Typeface> readBitmapFont(const std::string& file) {
    const auto font = makeOwned<BitmapFont>(file);
    return font->read() ? font.get() : nullptr;
}

}  // namespace engine
