#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

class ParallelLoading;

/// Keeps the textures that were loaded, by full path or by a key of the caller's. Removing one drops only the cache's
/// own reference, at the end of the step: whoever shows it goes on doing so.
class TextureCache {
public:
    using Callback = std::function<void(Texture*)>;

    /// The cached texture of a file or key, or else the file's. Null, and reported, if that is missing or damaged.
    Texture* load(const std::string& file);
    /// Decodes on a worker. Each request is answered once, in a later step, on the main thread; with null on failure.
    void loadAsync(const std::string& file, Callback done);
    /// Makes a texture of an image under any key. If the key is taken, the answer is the texture that has it.
    Texture* add(const Image& image, const std::string& key);
    /// Caches pixels that a worker decoded from a file as that file's texture, unless it has one already.
    Texture* keepDecoded(const std::string& file, Pixels pixels);
    /// Null if it is not cached.
    Texture* find(const std::string& fileOrKey) const;

    void remove(const std::string& fileOrKey);
    void remove(const Texture* texture);
    /// Drops those that nobody else holds.
    void removeUnused();
    void removeAll();
    int getCount() const { return static_cast<int>(cached.size()); }

    /// The key of enciphered `.pvr.z` files.
    void setTextureKey(const TextureKey& key) { textureKey = key; }
    ImageDecoder getDecoder() const;

private:
    friend class ParallelLoading;

    Texture* keep(Pixels pixels, const std::string& key);
    void finishLoading(const std::string& file, std::optional<Pixels> pixels, const std::string& path);

    std::map<std::string, RefPtr<Texture>> cached;
    /// The requests that wait for a file, by the name that they gave.
    std::map<std::string, std::vector<Callback>> waiting;
    TextureKey textureKey{};
    /// The one that takes over decoding just now, if any.
    ParallelLoading* parallel = nullptr;
};

TextureCache& textures();

}  // namespace engine
