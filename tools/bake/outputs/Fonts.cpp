/*
 * Plans a job for each game font and one for the list of their fallbacks. Fonts marked as subsets
 * are cut down with HarfBuzz to the characters found in the texts, while the others are copied
 * whole. The character set is worked out when a job is prepared and becomes part of its key, so a
 * text with a new character leads to a new cut, and the costly cutting happens only when the
 * outputs have to be made.
 */
#include <memory>
#include <set>

#include <hb-subset.h>

#include "engine/core/Text.h"
#include "engine/io/Plist.h"
#include "tools/bake/Files.h"
#include "tools/bake/FontFiles.h"
#include "tools/bake/jobs/Planners.h"
#include "tools/bake/picture/Studio.h"
#include "tools/bake/source/Sources.h"

namespace bake {
namespace {

struct GameFont {
    const char* name;
    FontFile source;
    /// Whether it is cut down to the characters that the game shows.
    bool subset = false;
};

/// In the order in which they stand in for each other.
constexpr GameFont kFonts[] = {
    {"Font/PoetsenOne-Regular.ttf", kDisplayFont},
    {"Font/NotoSans-Bold.ttf", kBoldFont},
    {"Font/NotoNaskhArabic-Bold.ttf", kArabicBoldFont},
    {"Font/Itim-Regular.otf", kThaiFont},
    {"Font/SourceHanSansCN-Regular.ttf", kSimplifiedChineseFont, true},
    {"Font/GenJyuuGothicX-Bold.ttf", kJapaneseFont, true},
    {"Font/NotoNaskhArabic-Regular.ttf", kArabicFont},
};

/// What the game shows that is in no text table: the names of languages, and prices.
constexpr const char* kOtherCharacters = "简体中文繁體日本語¥￥円元€£×…";

// Gathers printable ASCII, the extra characters above and the texts of every table and language. A
// character that the game shows from elsewhere has to be added to kOtherCharacters. Being a set,
// the result is sorted and free of repeats, which keeps the key the same when texts merely change
// places.
std::set<char32_t> charactersInUse(const Texts& texts) {
    std::set<char32_t> characters;
    const auto add = [&](std::string_view text) {
        for (const char32_t character : engine::decodeUtf8(text)) characters.insert(character);
    };
    for (char32_t ascii = ' '; ascii <= '~'; ++ascii) characters.insert(ascii);
    add(kOtherCharacters);
    for (const auto& [name, table] : texts.all()) {
        for (const auto& [language, entries] : table) {
            for (const auto& [key, text] : entries) add(text);
        }
    }
    return characters;
}

std::string cutDown(const FontFile::Face& face, const std::set<char32_t>& characters) {
    const std::unique_ptr<hb_subset_input_t, decltype(&hb_subset_input_destroy)> input(hb_subset_input_create_or_fail(),
                                                                                       hb_subset_input_destroy);
    // The set belongs to the input and is released with it. Characters that the face lacks are
    // left out of the result.
    for (const char32_t character : characters) hb_set_add(hb_subset_input_unicode_set(input.get()), character);
    const FontFile::Face subset(hb_subset_or_fail(face.get(), input.get()), hb_face_destroy);
    if (!subset) throw std::runtime_error("cannot cut the font down");
    const std::unique_ptr<hb_blob_t, decltype(&hb_blob_destroy)> blob(hb_face_reference_blob(subset.get()),
                                                                      hb_blob_destroy);
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(blob.get(), &size);
    // Copies the bytes into the returned string before the blob that owns them is released.
    return {bytes, size};
}

Work subsetWork(const GameFont& font, const Studio& studio) {
    const std::set<char32_t> characters = charactersInUse(studio.sources().texts());
    std::string key = std::string("font subset 1 ") + font.name;
    // Code points in decimal, so the list starts with " 32 33" for the space and the exclamation
    // mark.
    for (const char32_t character : characters) key += ' ' + std::to_string(character);
    // The characters are copied because they are local here; the font stands in a constant table
    // and the studio outlives the jobs, so references do for those.
    return {key, [&font, &studio, characters] {
                return Outputs{{font.name, cutDown(font.source.open(studio.packages()), characters)}};
            }};
}

}  // namespace

void planFonts(Plan& plan) {
    engine::ValueVector fallbacks;
    for (const GameFont& font : kFonts) {
        fallbacks.emplace_back(font.name);
        plan.jobs.push_back({font.name, {font.name}, [&font, &studio = plan.studio] {
                                 // Both subset fonts get the characters of all languages, so a new
                                 // Japanese word changes the key of the Chinese font too.
                                 return font.subset
                                            ? subsetWork(font, studio)
                                            : verbatim(font.name, readFile(studio.packages() / font.source.path));
                             }});
    }
    const std::string list = "Font/Fallbacks.plist";
    // Captures by value, since the list and its name are gone by the time a worker prepares the
    // job.
    plan.jobs.push_back({list, {list}, [=] { return verbatim(list, engine::plist::toText(fallbacks)); }});
}

}  // namespace bake
