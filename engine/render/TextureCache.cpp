/*
 * Loads pictures once and shares them by key. `load` decodes at once, while `loadAsync` queues
 * callbacks in `waiting`, decodes on a worker and comes back through `finishLoading`; both store
 * the result with `keep`. Removal goes through `remove(const Texture*)`, which delays the release.
 */
#include "engine/render/TextureCache.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/render/Display.h"
#include "engine/render/ParallelLoading.h"

namespace engine {

TextureCache& textures() { return singleton<TextureCache>(); }

ImageDecoder TextureCache::getDecoder() const { return {textureKey, !display().hasGraphics()}; }

Texture* TextureCache::find(const std::string& fileOrKey) const {
    auto found = cached.find(fileOrKey);
    // The text is tried as it stands first, so that keys given to `add` are found too.
    if (found == cached.end()) found = cached.find(files::fullPath(fileOrKey));
    return found == cached.end() ? nullptr : found->second.get();
}

Texture* TextureCache::load(const std::string& file) {
    if (Texture* texture = find(file)) return texture;
    const std::string path = files::fullPath(file);
    ImageDecoder decoder = getDecoder();
    // While `parallel` is set, only the size is read now, and `decodeInto` is handed the new
    // texture for the rest.
    if (parallel) decoder.sizeOnly = true;
    if (auto pixels = decoder.decode(path)) {
        Texture* texture = keep(std::move(*pixels), path);
        if (parallel) parallel->decodeInto(*texture);
        return texture;
    }
    reportMissingAsset("picture", file);
    return nullptr;
}

void TextureCache::loadAsync(const std::string& file, Callback done) {
    if (Texture* texture = find(file)) {
        // Posted rather than called, so a callback never runs inside `loadAsync`; `held` keeps the
        // texture alive until then.
        postToMainThread([done = std::move(done), held = RefPtr(texture)] {
            if (done) done(held);
        });
        return;
    }
    auto& requests = waiting[file];
    requests.push_back(std::move(done));
    // Only the first request for a name starts the decoding; later ones wait for its result.
    if (requests.size() > 1) return;

    const std::string path = files::fullPath(file);
    const auto result = std::make_shared<std::optional<Pixels>>();
    const auto decode = [result, path, decoder = getDecoder()] {
        *result = decoder.decode(path);
        if (*result) (*result)->premultiply();
    };
    runOnWorker(Worker::Loader, decode, [=] { textures().finishLoading(file, std::move(*result), path); });
}

void TextureCache::finishLoading(const std::string& file, std::optional<Pixels> pixels, const std::string& path) {
    // The picture may have been cached while the worker was busy; that texture then wins and the
    // new pixels are dropped.
    RefPtr<Texture> texture = find(path);
    if (!texture && pixels) texture = keep(std::move(*pixels), path);
    if (!texture) reportMissingAsset("picture", file);
    // The list is taken out before any callback runs, so one that asks for the same file again
    // cannot alter the list being walked.
    const std::vector<Callback> requests = std::move(waiting[file]);
    waiting.erase(file);
    for (const Callback& done : requests) {
        if (done) done(texture);
    }
}

Texture* TextureCache::add(const Image& image, const std::string& key) {
    const auto found = cached.find(key);
    return found == cached.end() ? keep(image.getPixels(), key) : found->second.get();
}

Texture* TextureCache::keepDecoded(const std::string& file, Pixels pixels) {
    const std::string path = files::fullPath(file);
    if (Texture* texture = find(path)) return texture;
    return keep(std::move(pixels), path);
}

Texture* TextureCache::keep(Pixels pixels, const std::string& key) {
    return cached[key] = makeOwned<Texture>(std::move(pixels), key);
}

void TextureCache::remove(const std::string& fileOrKey) { remove(find(fileOrKey)); }

void TextureCache::remove(const Texture* texture) {
    const auto found = texture ? cached.find(texture->getKey()) : cached.end();
    // The key alone is not enough: a texture outside the cache may carry the key of a different,
    // cached one.
    if (found == cached.end() || found->second != texture) return;
    // The extra reference lasts until the autorelease, so erasing the entry does not destroy a
    // texture that someone still uses by plain pointer in this step.
    texture->retain();
    texture->autorelease();
    cached.erase(found);
}

void TextureCache::removeUnused() {
    for (auto entry = cached.begin(); entry != cached.end();) {
        // Moves on before `remove` erases the entry; a map's other iterators stay valid.
        const Texture* texture = (entry++)->second;
        // A count of 1 is the cache's own reference.
        if (texture->getReferenceCount() == 1) remove(texture);
    }
}

// Ends because `keep` files each texture under its own key, so `remove` finds the entry and erases
// it.
void TextureCache::removeAll() {
    while (!cached.empty()) remove(cached.begin()->second.get());
}

}  // namespace engine
