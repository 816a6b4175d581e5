/*
 * Plans one job for each picture set except galleries and writes the resulting files. A job first
 * works out the frames and a key that describes them, and returns both as Work whose function does
 * the rendering. That function, bakeSet, renders the frames once for each definition and hands the
 * images to the writer for the set's kind: a packed sheet with its plist, loose images, or a
 * bitmap font with its page. Names, frames, images and atlas places are matched by index
 * throughout, so their order must not change on the way.
 */
#include <utility>

#include "engine/core/BuildSettings.h"
#include "engine/core/Text.h"
#include "engine/io/Plist.h"
#include "tools/bake/jobs/Planners.h"
#include "tools/bake/outputs/PictureSet.h"
#include "tools/bake/picture/Packing.h"

namespace bake {
namespace {

using Kind = PictureSet::Kind;
using std::to_string;

// Without a slash, npos + 1 wraps to 0 and the whole path is returned.
std::string fileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

Outputs sheetFiles(const PictureSet& set, const std::vector<Frame>& frames, const std::vector<Image>& images) {
    std::vector<std::string> names;
    for (const Frame& frame : frames) names.push_back(frame.name);
    // The qualified name picks the function further down in the outer namespace, which takes plain
    // names instead of frames.
    return bake::sheetFiles(set.path, set.ending, names, images);
}

Outputs looseFiles(const std::vector<Frame>& frames, const std::vector<Image>& images) {
    Outputs outputs;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        outputs.push_back({frames[i].name, encodeImage(images[i], frames[i].name)});
    }
    return outputs;
}

// Both offsets can be 0 because renderFrames cuts the letters of one alphabet to the same height,
// which already lines them up.
std::string characterLine(char32_t code, const PixelRect& place, int advance) {
    return "char id=" + to_string(code) + " x=" + to_string(place.x) + " y=" + to_string(place.y) +
           " width=" + to_string(place.width) + " height=" + to_string(place.height) +
           " xoffset=0 yoffset=0 xadvance=" + to_string(advance) + '\n';
}

Outputs fontFiles(const PictureSet& set, const std::vector<Frame>& frames, const std::vector<Image>& images) {
    // Must come first, since the height below is read from the first image.
    if (images.empty()) throw SourceError(set.origin(), "a bitmap font needs characters");
    constexpr char32_t kSpaces[] = {U' ', U'\u00A0', U'\u202F'};
    const Atlas atlas = packAtlas(images);
    // The page lies beside the description: `fonts/score.fnt` gets `fonts/score.png`. The text
    // names it without a folder, so it holds in any definition's folder.
    const std::string page = set.path.substr(0, set.path.rfind('.')) + ".png";
    const int height = images.at(0).height;
    // Neighbours share their outlines, as the letters of a label do.
    const int overlap = height / 12;
    // The count must match the lines that follow: ten digits and the three spaces make 13.
    std::string text = "common lineHeight=" + to_string(height) + "\npage id=0 file=\"" + fileName(page) + "\"\n" +
                       "chars count=" + to_string(std::size(kSpaces) + frames.size()) + '\n';
    // Spaces have no pixels, only an empty place and an advance of a fifth of the height, 12 for a
    // height of 60.
    for (const char32_t space : kSpaces) text += characterLine(space, {}, height / 5);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // A bitmap font's frames are named by their character alone, so the first code point is
        // the whole name. At a height of 60 the overlap is 5, and a letter 40 wide advances by 35.
        text += characterLine(engine::decodeUtf8(frames[i].name)[0], atlas.places[i], images[i].width - overlap);
    }
    return {{set.path, text}, {page, encodeImage(atlas.image, page)}};
}

Outputs bakeSet(const Studio& studio, const PictureSet& set, const std::vector<Frame>& frames) {
    Outputs all;
    for (const Definition& definition : set.definitions) {
        // Each definition is rendered afresh from the drawings at its own scale, and letters are
        // measured and cut again at that scale.
        const std::vector<Image> images = renderFrames(studio, frames, definition.scale);
        Outputs outputs = set.kind == Kind::Sheet   ? sheetFiles(set, frames, images)
                          : set.kind == Kind::Loose ? looseFiles(frames, images)
                                                    : fontFiles(set, frames, images);
        for (auto& [path, bytes] : outputs) all.push_back({std::string(definition.folder) + path, std::move(bytes)});
    }
    return all;
}

// The key has to change whenever the files would. The number after `pictures` stands for the way
// files are written here, so raise it when that changes without any drawing changing.
std::string keyOf(const PictureSet& set, const std::vector<Frame>& frames) {
    // Bitmap fonts count their characters since their second version.
    std::string key = (set.kind == Kind::BitmapFont ? "pictures 2 " : "pictures 1 ") + set.path + set.ending + ' ' +
                      settings::kTextureKey;
    for (const Definition& definition : set.definitions) key.append(" ").append(definition.folder);
    const Statement* alphabet = nullptr;
    for (const Frame& frame : frames) {
        // Letters of one alphabet share their margin, so the grouping affects the pixels and
        // belongs in the key. A line is added wherever the alphabet differs from the frame before:
        // for a picture, two letters and a picture, before the first letter and before the last
        // picture. The address itself stays out, as it may differ from run to run.
        if (std::exchange(alphabet, frame.alphabet) != frame.alphabet) key += "\nalphabet";
        key += '\n' + frame.name + ' ' + formatNumber(frame.padding) + ' ' + frame.drawing.key();
    }
    return key;
}

}  // namespace

Outputs sheetFiles(const std::string& path, const std::string& ending, const std::vector<std::string>& names,
                   const std::vector<Image>& images) {
    const Atlas atlas = packAtlas(images);
    engine::ValueMap places;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Places come back in the order of the images, so index i joins a name to its rectangle.
        const auto [x, y, width, height] = atlas.places[i];
        places[names[i]] = to_string(x) + ' ' + to_string(y) + ' ' + to_string(width) + ' ' + to_string(height);
    }
    const std::string texture = path + ending;
    const engine::ValueMap sheet{{"texture", fileName(texture)}, {"frames", places}};
    return {{path + ".plist", engine::plist::toText(sheet)}, {texture, encodeImage(atlas.image, texture)}};
}

void planPictures(Plan& plan) {
    for (const PictureSet& set : readPictureSets(plan.sources, plan.report)) {
        if (set.kind == Kind::Gallery) continue;
        // The set is captured by copy because the list it comes from is gone after the loop. The
        // studio is captured by reference and must outlive the jobs.
        plan.jobs.push_back({set.path, set.origin(), [set, &studio = plan.studio] {
                                 std::vector<Frame> frames = set.frames(studio);
                                 // Has to be made before the frames are moved into the function
                                 // below, which leaves this vector empty.
                                 std::string key = keyOf(set, frames);
                                 return Work{std::move(key), [set, &studio, frames = std::move(frames)] {
                                                 return bakeSet(studio, set, frames);
                                             }};
                             }});
    }
}

}  // namespace bake
