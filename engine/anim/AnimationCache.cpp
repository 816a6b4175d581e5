/*
 * Keeps skeleton data by file, read at once or prepared ahead. To prepare, a file is marked in
 * `preparing`, a worker fills a shared `Prepared`, and `finishPreparing` moves the result into the
 * texture cache and the map. The worker uses only what its lambda has captured, never the cache's
 * own maps. Erasing the mark is how adding or removing a file calls off a reading under way.
 */
#include "engine/anim/AnimationCache.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/anim/AnimationFormats.h"
#include "engine/anim/Atlas.h"
#include "engine/anim/AtlasLayout.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

namespace engine {

/// What a worker has read of an armature file.
struct AnimationCache::Prepared {
    std::optional<AnimationDocument> document;
    /// The atlas's pages, by full path; nothing where a picture would not decode.
    std::vector<std::pair<std::string, std::optional<Pixels>>> pages;
};

bool AnimationCache::addArmatureFile(const std::string& file) {
    preparing.erase(file);
    if (armaturesByFile.contains(file)) return true;
    SkeletonData* data = SkeletonData::readArmature(file);
    // A file that failed is not stored, so the next call tries it again.
    if (data) armaturesByFile.emplace(file, data);
    return data != nullptr;
}

void AnimationCache::removeArmatureFile(const std::string& file) {
    preparing.erase(file);
    armaturesByFile.erase(file);
}

SkeletonData* AnimationCache::findArmature(std::string_view name) const {
    // Goes through the files in order of their paths, so of two armatures with the same name the
    // first path wins.
    for (const auto& [file, data] : armaturesByFile) {
        if (data->getDocument().name == name) return data;
    }
    return nullptr;
}

void AnimationCache::prepareArmatureFile(const std::string& file) {
    // `insert` reports false when the file is already marked, so a second request starts no second
    // reading.
    if (armaturesByFile.contains(file) || !preparing.insert(file).second) return;
    const auto prepared = std::make_shared<Prepared>();
    // The decoder is fetched here, before the work is handed over, so that the worker need not
    // touch the texture cache.
    const auto read = [prepared, file, decoder = textures().getDecoder()] {
        std::optional<std::string> bytes = files::read(file);
        if (bytes) prepared->document = parseAnimationJson(std::move(*bytes));
        std::optional<AtlasLayout> layout =
            prepared->document ? AtlasLayout::parse(prepared->document->atlas) : std::nullopt;
        // The document is kept even without a readable layout; there are then just no pages to
        // hand over.
        if (!layout) return;
        for (const AtlasLayout::Page& page : layout->pages) {
            const std::string path = files::fullPath(files::folderOf(file) + page.file);
            std::optional<Pixels> pixels = decoder.decode(path);
            if (pixels) pixels->premultiply();
            prepared->pages.emplace_back(path, std::move(pixels));
        }
    };
    runOnWorker(Worker::Loader, read,
                [prepared, file] { animationCache().finishPreparing(file, std::move(*prepared)); });
}

void AnimationCache::finishPreparing(const std::string& file, Prepared prepared) {
    // If the file was removed and prepared again meanwhile, the first reading to come back takes
    // the mark and the other is dropped.
    if (preparing.erase(file) == 0) return;
    if (!prepared.document) return reportMissingAsset("animation", file);
    // The pictures go in before the armature is made, so they are there by the time its atlas is.
    for (auto& [path, pixels] : prepared.pages) {
        if (pixels) textures().keepDecoded(path, std::move(*pixels));
    }
    // A page that did not decode is reported by the atlas, as it is when the file is added at once.
    if (SkeletonData* data = SkeletonData::makeArmature(file, std::move(*prepared.document)))
        armaturesByFile.emplace(file, data);
}

SkeletonData* AnimationCache::getSkeleton(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    // There is one entry for each skeleton file, so asking for another scale reads it again and
    // replaces the data. A failed read leaves the entry null, and the next call tries again.
    RefPtr<SkeletonData>& data = skeletonsByFile[jsonFile];
    if (!data || data->getScale() != scale) data = SkeletonData::readJson(jsonFile, make<Atlas>(atlasFile), scale);
    return data;
}

AnimationCache& animationCache() { return singleton<AnimationCache>(); }

}  // namespace engine
