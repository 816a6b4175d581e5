#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "game/Prelude.h"
#include "game/elements/GameAnimation.h"

namespace engine {
class MixTable;
class SkeletonData;
}  // namespace engine

namespace game {

class LevelCfg;

/// Knows the files behind a level's effects, and keeps track of those that it has read.
class GameAnimationLoader : public Ref {
public:
    /// The name of a group's folder, file and armature; empty for a group without a file.
    static std::string getArmatureName(GameAnimationResource group);
    static std::string getArmatureJsonFile(GameAnimationResource group);
    static std::vector<std::string> getTextureFiles(GameAnimationResource group);
    /// Whether the level has what the group shows.
    static bool shouldLoadResource(const LevelCfg* cfg, GameAnimationResource group);
    /// The path of a skeleton without ".json" or ".atlas"; empty for an id without one.
    static std::string getSkeletonAnimationFile(GameAnimation id);

    void loadResource(GameAnimationResource group);
    bool isLoadedResource(GameAnimationResource group) const { return loadedResources.contains(group); }
    /// Drops all armatures and skeletons. The particle definitions stay.
    void unloadAllLoadedResources();

    void preloadSpineAnimation(GameAnimation id) { loadSkeletonAnimationFileInfo(id); }
    /// Reads a skeleton unless it has been read. A failure leaves nothing behind, so the next call tries again.
    void loadSkeletonAnimationFileInfo(GameAnimation id);
    void unloadSpineAnimationFileInfo(GameAnimation id);
    /// What all animations of an id share, read on first use; null when its files cannot be read.
    SkeletonData* getSkeletonData(GameAnimation id);
    MixTable* getSkeletonAnimationStateData(GameAnimation id);

    void saveParticleData(const std::string& file);
    const ValueMap& getCachedParticleData(const std::string& file);

private:
    struct Skeleton {
        RefPtr<SkeletonData> data;
        RefPtr<MixTable> mixes;
    };

    const Skeleton* findOrLoad(GameAnimation id);

    std::set<GameAnimationResource> loadedResources;
    std::map<GameAnimation, Skeleton> skeletons;
    std::map<std::string, ValueMap> particleDataCache;
};

}  // namespace game
