/*
 * Reads animation documents and binds their attachments to atlas textures, so that drawing needs
 * only a lookup by slot, skin and picture. Each reader ends in `init`, which resolves every region
 * name once and files the results by slot. The mix table is separate: a two-level map from the old
 * clip's name to the new one's.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/anim/AnimationFormats.h"
#include "engine/anim/Atlas.h"
#include "engine/anim/Pose.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

template <typename Parser>
std::optional<AnimationDocument> readDocument(const std::string& file, Parser parse) {
    std::optional<std::string> bytes = files::read(file);
    // An unreadable file and one that the parser rejects both end as an empty document, and so
    // share one report.
    std::optional<AnimationDocument> document = bytes ? parse(std::move(*bytes)) : std::nullopt;
    if (!document) reportMissingAsset("animation", file);
    return document;
}

template <typename Parser>
SkeletonData* readSkeleton(const std::string& file, Atlas* atlas, float scale, Parser parse) {
    // A null atlas ends the matter before the file is read, so nothing is reported here.
    std::optional<AnimationDocument> document = atlas ? readDocument(file, parse) : std::nullopt;
    return document ? make<SkeletonData>(file, std::move(*document), atlas, scale) : nullptr;
}

SkeletonData::Picture bindPicture(const Attachment& attachment, const AtlasLayout::Region& region, const Atlas& atlas) {
    const AtlasLayout::Page& page = atlas.getLayout().pages[region.page];
    const auto width = static_cast<float>(page.width);
    const auto height = static_cast<float>(page.height);
    // Pixels become shares of the page: on a page 256 wide, a region at x 64 with width 32 runs
    // from 0.25 to 0.375.
    return {
        atlas.getPageTexture(region.page),
        {region.x / width, region.y / height, (region.x + region.width) / width, (region.y + region.height) / height},
        squareOf(attachment)};
}

}  // namespace

SkeletonData* SkeletonData::readJson(const std::string& file, Atlas* atlas, float scale) {
    return readSkeleton(file, atlas, scale, parseAnimationJson);
}

SkeletonData* SkeletonData::readBinary(const std::string& file, Atlas* atlas, float scale) {
    return readSkeleton(file, atlas, scale, parseAnimationBinary);
}

SkeletonData* SkeletonData::readArmature(const std::string& file) {
    std::optional<AnimationDocument> document = readDocument(file, parseAnimationJson);
    return document ? makeArmature(file, std::move(*document)) : nullptr;
}

SkeletonData* SkeletonData::makeArmature(const std::string& file, AnimationDocument document) {
    Atlas* atlas = make<Atlas>(file, document.atlas);
    if (!atlas) return nullptr;
    // Copied out first, because the document is moved from in the next call.
    const float scale = document.pointsPerUnit;
    return make<SkeletonData>(file, std::move(document), atlas, scale);
}

bool SkeletonData::init(std::string sourceFile, AnimationDocument contents, Atlas* pictures, float pointsPerUnit) {
    file = std::move(sourceFile);
    document = std::move(contents);
    atlas = pictures;
    scale = pointsPerUnit;
    defaultSkin = document.findSkin("default");
    entriesBySlot.resize(document.slots.size());

    const auto& regions = atlas->getLayout().regions;
    for (int skin = 0; skin < std::ssize(document.skins); ++skin) {
        for (const Attachment& attachment : document.skins[skin].attachments) {
            const auto region = regions.find(attachment.region);
            if (region == regions.end()) {
                reportMissingAsset("region", format("%s of %s, for %s", attachment.region.c_str(),
                                                    atlas->getFile().c_str(), file.c_str()));
                // One missing region fails the whole skeleton, so a bound one has a picture for
                // every attachment.
                return false;
            }
            entriesBySlot[attachment.slot].push_back(
                {skin, attachment.picture, bindPicture(attachment, region->second, *atlas)});
        }
    }
    return true;
}

// An entry of the wanted skin wins at once. One of the default skin is only remembered, since the
// wanted one may come later in the list. The pointer leads into this object's own entries, so it
// must not outlive the object.
const SkeletonData::Picture* SkeletonData::findPicture(int skin, int slot, int picture) const {
    const Picture* fallback = nullptr;
    for (const Entry& entry : entriesBySlot[slot]) {
        if (entry.name != picture) continue;
        if (entry.skin == skin) return &entry.picture;
        if (entry.skin == defaultSkin) fallback = &entry.picture;
    }
    return fallback;
}

void MixTable::setMix(std::string_view from, std::string_view to, float seconds) {
    // The order of the pair matters: setting "Walk" to "Jump" leaves "Jump" to "Walk" as it was.
    // Setting a pair again overwrites it.
    mixes[std::string(from)][std::string(to)] = seconds;
}

float MixTable::getMix(std::string_view from, std::string_view to) const {
    // Uses `find` rather than indexing, so asking for an unknown pair adds no row.
    const auto row = mixes.find(from);
    if (row == mixes.end()) return 0;
    const auto mix = row->second.find(to);
    return mix == row->second.end() ? 0 : mix->second;
}

}  // namespace engine
