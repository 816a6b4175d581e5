#include "engine/anim/AnimationCache.h"

#include "engine/anim/Atlas.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Singleton.h"

namespace engine {

bool AnimationCache::addArmatureFile(const std::string& file) {
    if (armaturesByFile.contains(file)) return true;
    SkeletonData* data = SkeletonData::readArmature(file);
    if (data) armaturesByFile.emplace(file, data);
    return data != nullptr;
}

void AnimationCache::removeArmatureFile(const std::string& file) { armaturesByFile.erase(file); }

SkeletonData* AnimationCache::findArmature(std::string_view name) const {
    for (const auto& [file, data] : armaturesByFile) {
        if (data->getDocument().name == name) return data;
    }
    return nullptr;
}

SkeletonData* AnimationCache::getSkeleton(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    RefPtr<SkeletonData>& data = skeletonsByFile[jsonFile];
    if (!data || data->getScale() != scale) data = SkeletonData::readJson(jsonFile, make<Atlas>(atlasFile), scale);
    return data;
}

AnimationCache& animationCache() { return singleton<AnimationCache>(); }

}  // namespace engine
