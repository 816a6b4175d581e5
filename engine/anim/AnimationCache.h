#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

class SkeletonData;

/// The armature files that the game has added, and the skeletons that were made straight from files. Whatever it
/// drops lives on in the animations that use it.
class AnimationCache {
public:
    /// Makes the armature of a file available under its name. False for a bad file; adding one twice reads it once.
    bool addArmatureFile(const std::string& file);
    void removeArmatureFile(const std::string& file);
    SkeletonData* findArmature(std::string_view name) const;
    /// Reads an armature file and decodes its pictures on a worker, and adds it in a later step, so that adding it
    /// then costs next to nothing. Adding or removing the file in the meantime makes that reading go to waste.
    void prepareArmatureFile(const std::string& file);

    /// The data of a ".json" skeleton at a scale, read on first use. Null for a bad file.
    SkeletonData* getSkeleton(const std::string& jsonFile, const std::string& atlasFile, float scale);

private:
    struct Prepared;

    void finishPreparing(const std::string& file, Prepared prepared);

    std::map<std::string, RefPtr<SkeletonData>> armaturesByFile;
    /// Armature files that a worker reads.
    std::set<std::string> preparing;
    std::map<std::string, RefPtr<SkeletonData>> skeletonsByFile;
};

AnimationCache& animationCache();

}  // namespace engine
