/*
 * Turns `.art` declarations into picture sets, lists a set's frames as drawings, and renders those
 * frames to pixels. readPictureSets gathers the declarations, merges those that share a path, and
 * keeps a snapshot of the scope with each. PictureSet::frames works them out into named drawings
 * and refuses a name that occurs twice. renderFrames then draws the frames at one scale and trims
 * the letters, using the statement address in Frame::alphabet to tell which letters belong
 * together. Statements are held by pointer throughout, so they must outlive both the sets and the
 * frames.
 */
#include "tools/bake/outputs/PictureSet.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Text.h"
#include "tools/bake/picture/LayerWords.h"
#include "tools/bake/source/Sources.h"

namespace bake {
namespace {

using Kind = PictureSet::Kind;

// The ending is added to the set's path to name the texture. If a sheet names several formats, the
// last match in this table wins, because declare overwrites the ending on each match.
constexpr std::pair<std::string_view, std::string_view> kSheetFormats[] = {
    {"pvr", ".pvr.z"}, {"png", ".png"}, {"webp", ".webp"}};
constexpr std::pair<std::string_view, Kind> kDeclarations[] = {
    {"sheet", Kind::Sheet}, {"picture", Kind::Loose}, {"bitmapfont", Kind::BitmapFont}, {"gallery", Kind::Gallery}};

/// Refuses words from `first` on that are neither a size nor listed, and options that are not listed.
void allowOnly(const Statement& statement, std::size_t first, std::initializer_list<std::string_view> known) {
    // A word that some caller starts to look up with hasWord or option must also join that
    // caller's list, or it is refused here.
    const auto check = [&](const std::string& name) {
        if (std::ranges::find(known, name) == known.end()) {
            statement.fail("'" + name + "' means nothing here (layers come after a colon, or indented below)");
        }
    };
    for (std::size_t i = first; i < statement.words.size(); ++i) {
        if (!sizeWord(statement.words[i])) check(statement.words[i]);
    }
    for (const Option& option : statement.options) check(option.name);
}

PictureSet declare(const Statement& statement, const Scope& scope) {
    const auto* declaration = std::ranges::find_if(kDeclarations, [&](auto& d) { return d.first == statement.head; });
    if (declaration == std::end(kDeclarations)) {
        statement.fail("expected sheet, picture, bitmapfont, gallery, part or palette, not '" + statement.head + "'");
    }
    if (statement.words.empty()) statement.fail("a " + statement.head + " needs a path");
    // The scope is copied as it stands now, because the frames are worked out only after the walk
    // over the declarations has moved on.
    PictureSet set{declaration->second,
                   scope.interpolate(statement.words[0]),
                   "",
                   {kDefinitions.begin(), kDefinitions.end()},
                   {{&statement, scope.snapshot()}}};
    // Checked after interpolation, since a variable may supply the slash or the dots. Two dots in
    // a row are refused anywhere, so `a..b` fails as well.
    if (set.path.starts_with('/') || set.path.find("..") != std::string::npos) {
        statement.fail("'" + set.path + "' leaves the asset folder");
    }
    if (statement.hasWord("once")) set.definitions = {kSharedDefinition};
    // Assigned after `once`, so `root` wins when both words are given.
    if (statement.hasWord("root")) set.definitions = {Definition{"", 1}};
    if (set.kind == Kind::Loose) allowOnly(statement, 1, {"once", "root", "localized", "size"});
    if (set.kind != Kind::Sheet) return set;

    allowOnly(statement, 1, {"pvr", "png", "webp", "once", "root", "prefix"});
    for (const auto& [word, ending] : kSheetFormats) {
        if (statement.hasWord(word)) set.ending = ending;
    }
    if (set.ending.empty()) statement.fail("a sheet needs its format: pvr, png or webp");
    return set;
}

/// The name with a language's suffix before its ending.
std::string localizedName(std::string name, std::string_view language) {
    // The double ending needs its own search: the last dot of `logo.pvr.z` would give
    // `logo.pvr-de.z` instead of `logo-de.pvr.z`. A name without a dot yields npos, which the min
    // below turns into the end of the name.
    const std::size_t ending = name.ends_with(".pvr.z") ? name.rfind(".pvr.z") : name.rfind('.');
    return name.insert(std::min(ending, name.size()), '-' + std::string(language));
}

void addPicture(std::vector<Frame>& frames, const Studio& studio, const std::string& name, const Statement& statement,
                const Scope& scope) {
    if (!statement.hasWord("localized")) {
        frames.push_back({name, studio.compose(statement, scope)});
        return;
    }
    for (const std::string_view language : kLanguages) {
        // Each language gets a fresh inner scope, so `lang` is set for this drawing alone and the
        // caller's scope stays as it was.
        Scope localized = scope.inner();
        localized.set("lang", std::string(language));
        frames.push_back({localizedName(name, language), studio.compose(statement, localized)});
    }
}

/// `glyphs PREFIX FONTSIZE ["CHARACTERS"] [pad=N]` with layers that draw `char` at the size `font`.
void addAlphabet(std::vector<Frame>& frames, const Studio& studio, const Statement& statement, const Scope& scope,
                 const std::string& prefix, std::string_view ending) {
    if (statement.words.size() < 2) statement.fail("expected '" + statement.head + " NAME FONTSIZE \"CHARACTERS\"'");
    // The first three words are the name, the font size and the characters, so the check starts
    // after them.
    allowOnly(statement, 3, {"pad"});
    const double font = scope.number(statement.words[1]);
    const std::string characters = statement.words.size() > 2 ? scope.value(statement.words[2]) : "0123456789";
    const std::string* padding = statement.option("pad");
    for (const char32_t code : engine::decodeUtf8(characters)) {
        const std::string character = engine::encodeUtf8({&code, 1});
        Scope letter = scope.inner();
        letter.set("char", character);
        letter.set("font", font);
        // The letter is drawn in a square twice the font size, 80 by 80 for a font of 40, and
        // renderFrames later cuts off what is left over. The statement's address marks all letters
        // of this call as one alphabet.
        frames.push_back({prefix + character + std::string(ending),
                          studio.compose(statement.children, letter, font * 2, font * 2, statement.origin), &statement,
                          padding ? scope.number(*padding) : 0});
    }
}

void addSheetFrames(std::vector<Frame>& frames, const Studio& studio, const PictureSet& set,
                    const PictureSet::Declaration& declaration) {
    Scope sheetScope = declaration.scope.inner();
    const std::string* given = declaration.statement->option("prefix");
    // Without a `prefix` option the last part of the path is used: `ui/buttons` gives `buttons/`.
    // With no slash, npos + 1 wraps to 0 and the whole path is taken.
    const std::string prefix = given ? sheetScope.interpolate(*given) : set.path.substr(set.path.rfind('/') + 1) + '/';
    forEachStatement(declaration.statement->children, sheetScope, [&](const Statement& frame, const Scope& scope) {
        // A bare `glyphs` without words falls through and is treated as a picture of that name.
        if (frame.head == "glyphs" && !frame.words.empty()) {
            addAlphabet(frames, studio, frame, scope, prefix + scope.interpolate(frame.words[0]), ".png");
            return;
        }
        allowOnly(frame, 0, {"localized", "size"});
        const std::string name = prefix + scope.interpolate(frame.head);
        addPicture(frames, studio, name.ends_with(".png") ? name : name + ".png", frame, scope);
    });
}

/// The rectangle of what is more than a faint trace of shadow.
PixelRect solidBounds(Image image) {
    // Alpha sits in the top byte, so pixels with an alpha of 0 to 9 are cleared before measuring.
    // The image is taken by value, which leaves the caller's pixels, faint shadow included,
    // untouched.
    constexpr std::uint32_t kFaint = 10;
    std::ranges::replace_if(
        image.pixels, [](std::uint32_t pixel) { return pixel >> 24 < kFaint; }, 0);
    return image.inkBounds();
}

}  // namespace

std::vector<Frame> PictureSet::frames(const Studio& studio) const {
    std::vector<Frame> all;
    for (const Declaration& declaration : declarations) {
        const auto& [statement, scope] = declaration;
        if (kind == Kind::Loose) {
            addPicture(all, studio, path, *statement, scope);
        } else if (kind == Kind::BitmapFont) {
            addAlphabet(all, studio, *statement, scope, "", "");
        } else {
            addSheetFrames(all, studio, *this, declaration);
        }
    }
    // The map's keys view the names inside `all`, so `all` must not grow or be reordered while the
    // map is in use.
    std::map<std::string_view, const Origin*> seen;
    for (const auto& frame : all) {
        const auto [first, isNew] = seen.emplace(frame.name, &frame.drawing.origin);
        if (isNew) continue;
        throw SourceError(frame.drawing.origin,
                          "duplicate frame '" + frame.name + "', first at " + first->second->describe());
    }
    return all;
}

std::vector<PictureSet> readPictureSets(const Sources& sources, Report& report) {
    std::vector<PictureSet> sets;
    sources.forEachDeclaration(".art", report, [&](const Statement& statement, const Scope& scope) {
        PictureSet set = declare(statement, scope);
        const auto earlier = std::ranges::find(sets, set.path, &PictureSet::path);
        if (earlier == sets.end()) {
            // A further declaration joins the earlier set only if kind, ending and first
            // definition folder agree. The set keeps its place in the list and the origin of its
            // first declaration. Frame names that clash between the declarations come to light
            // only in frames().
            sets.push_back(std::move(set));
        } else if (earlier->kind == set.kind && earlier->ending == set.ending &&
                   earlier->definitions[0].folder == set.definitions[0].folder) {
            earlier->declarations.push_back(set.declarations.front());
        } else {
            statement.fail("'" + set.path + "' is declared otherwise at " + earlier->origin().describe());
        }
    });
    return sets;
}

std::vector<Image> renderFrames(const Studio& studio, const std::vector<Frame>& frames, double scale) {
    std::vector<Image> images;
    std::map<const Statement*, int> margins;
    for (const Frame& frame : frames) {
        // The reference is good only until the next emplace_back, which may move the images.
        const Image& image = images.emplace_back(studio.render(frame.drawing, scale));
        if (!frame.alphabet) continue;
        const PixelRect ink = solidBounds(image);
        // The margin starts at the full height for the first letter, and later letters find the
        // entry already there. It shrinks to the smallest free space above or below any letter.
        // With images 80 high, ink in rows 20 to 59 leaves 20, and a letter with ink in rows 24 to
        // 69 lowers it to 10.
        int& margin = margins.emplace(frame.alphabet, image.height).first->second;
        margin = std::min({margin, ink.y, image.height - ink.y - ink.height});
    }
    // Cutting needs a second pass, because the margin is final only after the last letter of an
    // alphabet has been measured.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (!frames[i].alphabet) continue;
        const PixelRect ink = solidBounds(images[i]);
        const int padding = static_cast<int>(std::lround(frames[i].padding * scale));
        const int margin = margins[frames[i].alphabet];
        // The same margin comes off top and bottom, so the middle line stays in the middle: 80
        // rows with a margin of 10 become 60. Padding is scaled and rounded first, so 3 at a scale
        // of 0.5 adds 2 pixels on either side. The width never falls below 1, even for a letter
        // without ink or padding.
        images[i] = images[i].cropped(
            {ink.x - padding, margin, std::max(1, ink.width + 2 * padding), images[i].height - 2 * margin});
    }
    return images;
}

}  // namespace bake
