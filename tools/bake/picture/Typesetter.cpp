/*
 * Sets text as a single SVG path around the origin. Each line is split into runs by font, HarfBuzz
 * shapes the runs into positioned glyphs, and a pen traces their outlines while it gathers the
 * bounds. Fonts are opened on first use and kept for the life of the typesetter; a mutex guards
 * that store, since `set` may run on several threads.
 */
#include "tools/bake/picture/Typesetter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include <hb.h>

#include "engine/core/Text.h"
#include "tools/bake/FontFiles.h"

namespace bake {
namespace {

// In thousandths of the font size, the same units that `Fonts::get` scales every font to.
constexpr double kCapitalHeight = 700, kLineHeight = 1100;

using Font = std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)>;

/// Characters that one font sets.
struct Run {
    hb_font_t* font = nullptr;
    std::string text;
};

struct Glyph {
    hb_font_t* font = nullptr;
    hb_codepoint_t id = 0;
    double x = 0, y = 0;
};

/// Collects glyph outlines as an SVG path.
struct Pen {
    // The bounds start inside out, so that the first point replaces all four sides. They stay that
    // way if nothing is drawn, as for a text of spaces.
    Lettering lettering{{}, {1e9, 1e9, -1e9, -1e9}};
    double x = 0, y = 0;

    void add(char command, std::initializer_list<float> coordinates) {
        lettering.path += command;
        Bounds& ink = lettering.ink;
        for (const float* point = coordinates.begin(); point != coordinates.end(); point += 2) {
            // Font outlines have y pointing up and the path has it pointing down. With the pen at
            // (-300, 350), the point (100, 700) becomes (-200, -350).
            const double px = x + point[0], py = y - point[1];
            lettering.path += std::to_string(std::lround(px)) + ' ' + std::to_string(std::lround(py)) + ' ';
            // Control points of curves count too, so the bounds can be a little larger than the
            // curve itself. They are not rounded as the path is.
            ink = {std::min(ink.left, px), std::min(ink.top, py), std::max(ink.right, px), std::max(ink.bottom, py)};
        }
    }
};

// HarfBuzz passes the pen back as the second argument. The floats must be spelled out where a
// callback is registered, since a pack that another parameter follows cannot be deduced.
template <char command, class... Coordinates>
void trace(hb_draw_funcs_t*, void* pen, hb_draw_state_t*, Coordinates... coordinates, void*) {
    static_cast<Pen*>(pen)->add(command, {coordinates...});
}

void drawGlyph(const Glyph& glyph, Pen& pen) {
    const std::unique_ptr<hb_draw_funcs_t, decltype(&hb_draw_funcs_destroy)> tracer(hb_draw_funcs_create(),
                                                                                    hb_draw_funcs_destroy);
    using F = float;
    hb_draw_funcs_set_move_to_func(tracer.get(), trace<'M', F, F>, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(tracer.get(), trace<'L', F, F>, nullptr, nullptr);
    hb_draw_funcs_set_quadratic_to_func(tracer.get(), trace<'Q', F, F, F, F>, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(tracer.get(), trace<'C', F, F, F, F, F, F>, nullptr, nullptr);
    hb_font_get_glyph_shape(glyph.font, glyph.id, tracer.get(), &pen);
}

/// Gives each character to the first font that has it.
std::vector<Run> splitRuns(const std::string& line, const std::vector<hb_font_t*>& fonts) {
    std::vector<Run> runs;
    for (const char32_t code : engine::decodeUtf8(line)) {
        const std::string character = engine::encodeUtf8({&code, 1});
        // The order of the fonts is their priority: a later one is asked only about characters
        // that all earlier ones lack.
        const auto font = std::ranges::find_if(fonts, [&](hb_font_t* candidate) {
            hb_codepoint_t glyph = 0;
            return hb_font_get_nominal_glyph(candidate, code, &glyph);
        });
        if (font == fonts.end()) throw std::invalid_argument("no font has the character '" + character + "'");
        // A space gets a run of its own, and so does the word after it: "ab cd" becomes "ab", " "
        // and "cd". `set` relies on this to reverse the order of words in a right-to-left line
        // without touching the letters in them.
        if (runs.empty() || runs.back().font != *font || character == " " || runs.back().text == " ") {
            runs.push_back({*font, {}});
        }
        runs.back().text += character;
    }
    return runs;
}

/// The glyphs of a line, centred on x = 0.
std::vector<Glyph> shapeLine(const std::vector<Run>& runs) {
    std::vector<Glyph> glyphs;
    // The pen position carries on from run to run, which joins the separate runs into one line.
    double x = 0;
    for (const Run& run : runs) {
        const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
        hb_buffer_add_utf8(buffer.get(), run.text.c_str(), -1, 0, -1);
        // Without a language, HarfBuzz would guess it from the locale of the process, and the same
        // text could come out differently on another machine.
        hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
        // Fills in the script and the direction from the characters of the run.
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(run.font, buffer.get(), nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        for (unsigned i = 0; i < count; ++i) {
            // After shaping, `codepoint` holds a glyph index and no longer a character.
            glyphs.push_back({run.font, infos[i].codepoint, x + places[i].x_offset, -1.0 * places[i].y_offset});
            x += places[i].x_advance;
        }
    }
    for (Glyph& glyph : glyphs) glyph.x -= x / 2;
    return glyphs;
}

}  // namespace

struct Typesetter::Fonts {
    std::filesystem::path packages;
    std::mutex mutex;
    // Keyed by address, so a font is shared only between callers that pass the same `FontFile`
    // object.
    std::map<const FontFile*, Font> opened;

    hb_font_t* get(const FontFile& file) {
        // Held for both lookup and opening, so two threads cannot open the same font twice. The
        // pointer stays valid after the lock is gone, because nothing is ever removed from the
        // map.
        const std::scoped_lock lock(mutex);
        if (!opened.contains(&file)) {
            // The font takes its own reference to the face, which outlives the temporary handle.
            Font font(hb_font_create(file.open(packages).get()), hb_font_destroy);
            hb_font_set_scale(font.get(), Lettering::kEm, Lettering::kEm);
            opened.emplace(&file, std::move(font));
        }
        return opened.at(&file).get();
    }
};

Typesetter::Typesetter(std::filesystem::path packages) : fonts(std::make_unique<Fonts>()) {
    fonts->packages = std::move(packages);
}

Typesetter::~Typesetter() = default;

Lettering Typesetter::set(std::string_view text, std::string_view language) const {
    const FontFile& han = language == "Ja"    ? kJapaneseFont
                          : language == "Zht" ? kTraditionalChineseFont
                                              : kSimplifiedChineseFont;
    std::vector<hb_font_t*> choices;
    for (const FontFile* file : {&kDisplayFont, &kBoldFont, &kArabicBoldFont, &kThaiFont, &han}) {
        choices.push_back(fonts->get(*file));
    }

    Pen pen;
    // Centres the block of capitals on y = 0. One line has its baseline at 350; two lines have
    // theirs at -200 and 900.
    double baseline = (kCapitalHeight - kLineHeight * static_cast<double>(std::ranges::count(text, '\n'))) / 2;
    for (std::size_t start = 0; start < text.size(); baseline += kLineHeight) {
        // On the last line `find` gives `npos`, and `substr` stops at the end of the text. An
        // empty line draws nothing but still moves the baseline down.
        const std::string line(text.substr(start, text.find('\n', start) - start));
        start += line.size() + 1;
        std::vector<Run> runs = splitRuns(line, choices);
        // A single character set in the Arabic font makes the whole line right-to-left. HarfBuzz
        // has the letters within a run in order already, so only the runs are turned round.
        const bool rightToLeft = std::ranges::count(runs, fonts->get(kArabicBoldFont), &Run::font) > 0;
        if (rightToLeft) std::ranges::reverse(runs);
        for (const Glyph& glyph : shapeLine(runs)) {
            pen.x = glyph.x;
            pen.y = baseline + glyph.y;
            drawGlyph(glyph, pen);
        }
    }
    return pen.lettering;
}

}  // namespace bake
