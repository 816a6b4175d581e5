#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "vantrel2d/service/VLPendingLoads.h"

namespace vantrel2d {

/// Loads large single pictures without leaving them in the texture cache. Retain a texture to keep it beyond the step.
class VLTextureHelper {
public:
    using VLTextureLoader = VLLoader<engine::Texture>;

    static VLTextureHelper* sharedInstance();

    /// Null when the file cannot be loaded.
    engine::Texture* loadTexture(const std::string& file);

    /// The callback gets the texture, or null, in a later step; for a missing file it gets null at once.
    /// The target, if any, is kept alive meanwhile, and its second request for a pending file is dropped.
    void loadTextureAsync(const std::string& file, engine::Ref* target, const VLTextureLoader::Function& callback);
    void unbindLoadTextureAsync(const std::string& file, const engine::Ref* target);

private:
    void didLoadTexture(const std::string& fullPath, engine::Texture* texture);

    VLPendingLoads<engine::Texture> pending;
};

}  // namespace vantrel2d
