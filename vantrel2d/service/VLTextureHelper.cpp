#include "vantrel2d/service/VLTextureHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "vantrel2d/Prelude.h"

namespace vantrel2d {

VLTextureHelper* VLTextureHelper::sharedInstance() { return &singleton<VLTextureHelper>(); }

Texture* VLTextureHelper::loadTexture(const std::string& file) {
    Texture* texture = textures().load(file);
    // The cache lets go of it only at the end of the step.
    if (texture) textures().remove(texture);
    return texture;
}

void VLTextureHelper::loadTextureAsync(const std::string& file, Ref* target,
                                       const VLTextureLoader::Function& callback) {
    const std::string path = files::fullPath(file);
    if (path.empty()) {
        if (!file.empty()) reportMissingAsset("picture", file);
        if (callback) callback(nullptr);
    } else if (pending.add(path, target, callback)) {
        textures().loadAsync(path, [this, path](Texture* texture) { didLoadTexture(path, texture); });
    }
}

void VLTextureHelper::unbindLoadTextureAsync(const std::string& file, const Ref* target) {
    pending.withdraw(files::fullPath(file), target);
}

void VLTextureHelper::didLoadTexture(const std::string& fullPath, Texture* texture) {
    const RefPtr<Texture> held = texture;
    pending.deliver(fullPath, texture);
    if (texture) textures().remove(texture);
}

}  // namespace vantrel2d
