#include "vantrel2d/ui/VLSpriteFrameLoader.h"

#include <algorithm>

namespace vantrel2d {

VLSpriteFrameLoader::~VLSpriteFrameLoader() {
    for (const std::string& name : names) VLSpriteFrameManager::unload(name);
}

void VLSpriteFrameLoader::load(const std::string& name, VLTextureFormat format) {
    if (isLoaded(name)) return;
    VLSpriteFrameManager::load(name, format);
    names.push_back(name);
}

bool VLSpriteFrameLoader::isLoaded(const std::string& name) const {
    return std::ranges::find(names, name) != names.end();
}

void VLSpriteFrameLoader::unload(const std::string& name) {
    if (std::erase(names, name) > 0) VLSpriteFrameManager::unload(name);
}

}  // namespace vantrel2d
