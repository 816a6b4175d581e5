#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>

#include <hb.h>
#include <raqm.h>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Plist.h"
#include "engine/text/FontFace.h"
#include "engine/text/TextPainter.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

constexpr const char* kFallbackList = "Font/Fallbacks.plist";
/// Shaping is slow and texts come back, so lines are remembered, up to this many for a font.
constexpr size_t kRememberedLines = 2000;

/// The fonts that the list names. A list that is missing or garbled is logged by the reader, one that holds no list
/// here; either way no font stands in.
ValueVector readFallbackList() {
    const Value list = plist::read(kFallbackList);
    if (!list.isNull() && list.getType() != Value::Type::Vector) reportMissingAsset("font list", kFallbackList);
    return list.asVector();
}

/// The fonts that stand in for missing characters, each opened when it is first asked.
class FallbackFonts : public Ref {
public:
    const FontFace* find(char32_t character) {
        if (!fontFiles) fontFiles = readFallbackList();
        for (size_t i = 0; i < fontFiles->size(); ++i) {
            // Entry i of `faces` belongs to entry i of the list. A font that fails to open leaves
            // a null there, so it is not tried again.
            if (i == faces.size()) faces.push_back(FontFace::open((*fontFiles)[i].asString()));
            if (faces[i] && faces[i]->has(character)) return faces[i].get();
        }
        return nullptr;
    }

private:
    std::optional<ValueVector> fontFiles;
    std::vector<std::unique_ptr<FontFace>> faces;
};

struct SharedFallbacks {
    RefPtr<FallbackFonts> fonts = makeOwned<FallbackFonts>();
};

/// Marks and joiners must be shaped in one font with the letter that they follow.
bool clingsToPrevious(char32_t character) {
    const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

class OutlineFont : public Typeface {
public:
    OutlineFont(std::string fontFile, std::unique_ptr<FontFace> opened)
        : file(std::move(fontFile)), primary(std::move(opened)) {}

    float getAscent() const override { return primary->getAscent(); }
    float getLineHeight() const override { return primary->getLineHeight(); }
    std::vector<TextPiece> paint(const TextOrder& order) const override { return paintOutlines(order); }

    std::vector<ShapedGlyph> shape(std::u32string_view line, bool rightToLeft) override {
        if (line.empty()) return {};
        auto& lines = remembered[rightToLeft];
        // Done before the lookup, so that the entry about to be returned is not dropped. Each
        // direction has its own count.
        if (lines.size() >= kRememberedLines) lines.clear();
        const auto [entry, isNew] = lines.try_emplace(std::u32string(line));
        if (isNew) entry->second = shapeAfresh(line, rightToLeft);
        return entry->second;
    }

private:
    // A mark stays with the font before it if that has it; other characters return to the primary
    // font whenever it has them. If no font does, the previous one is kept and its missing glyph
    // is drawn.
    const FontFace* faceFor(char32_t character, const FontFace* previous) const {
        if (clingsToPrevious(character) && previous->has(character)) return previous;
        if (primary->has(character)) return primary.get();
        const FontFace* standIn = fallbacks->find(character);
        return standIn ? standIn : previous;
    }

    std::vector<ShapedGlyph> shapeAfresh(std::u32string_view line, bool rightToLeft) const {
        std::vector<uint32_t> text(line.begin(), line.end());
        // Control characters are replaced one for one, so that indexes into `text` remain indexes
        // into `line`.
        std::ranges::replace_if(
            text, [](uint32_t character) { return character < ' '; }, ' ');
        const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
        raqm_set_text(shaper.get(), text.data(), text.size());
        // Given by the caller, since a line cut from a paragraph might by itself suggest the other
        // direction.
        raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
        const FontFace* face = primary.get();
        for (size_t i = 0; i < text.size(); ++i) {
            face = faceFor(text[i], face);
            raqm_set_freetype_face_range(shaper.get(), face->getHandle(), i, 1);
        }
        // The same flags as in `FontFace::shapeOf`, so that advances fit the unhinted outlines.
        raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
        if (!raqm_layout(shaper.get())) return {};

        size_t count = 0;
        const raqm_glyph_t* first = raqm_get_glyphs(shaper.get(), &count);
        std::vector<ShapedGlyph> glyphs;
        // Glyphs come in visual order, and `cluster` is the index of the first character that each
        // stands for: a ligature of characters 2 to 4 is one glyph with cluster 2. The array
        // belongs to the shaper, so it is copied before that goes.
        for (const raqm_glyph_t& glyph : std::span(first, count)) {
            if (glyph.index == 0) reportMissingGlyph(text[glyph.cluster], file);
            // An advance of 32768 becomes 0.5 em. One divisor serves all faces, because
            // `FontFace::open` sets them to the same size.
            glyphs.push_back({FontFace::of(glyph.ftface), glyph.index, static_cast<int>(glyph.cluster),
                              glyph.x_advance / FontFace::kUnitsPerEm,
                              Vec2(glyph.x_offset, glyph.y_offset) / FontFace::kUnitsPerEm});
        }
        return glyphs;
    }

    std::string file;
    std::unique_ptr<FontFace> primary;
    RefPtr<FallbackFonts> fallbacks = singleton<SharedFallbacks>().fonts;
    /// By direction, then by text.
    std::array<std::unordered_map<std::u32string, std::vector<ShapedGlyph>>, 2> remembered;
};

}  // namespace

// Null if the file cannot be opened, which `FontFace::open` has then reported.
RefPtr<Typeface> readOutlineFont(const std::string& file) {
    auto face = FontFace::open(file);
    if (!face) return nullptr;
    return makeOwned<OutlineFont>(file, std::move(face));
}

}  // namespace engine
