#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "game/Prelude.h"
#include "game/config/ElementColor.h"
#include "game/elements/GameAnimation.h"

namespace engine {
class Armature;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class GameAnimationLoader;
class LevelCfg;

/// Turns a GameAnimation into something to put on the stage. What was not preloaded is loaded on first use.
class GameAnimationCache {
public:
    static GameAnimationCache* sharedInstance();
    GameAnimationCache();

    /// Preloads what a level will need, unless that level is the one loaded.
    void loadResources(const LevelCfg* cfg);
    /// Drops it again. Animations that are still on stage keep what they use.
    void unloadResources();

    /// Null for an id without an armature.
    Armature* createArmature(GameAnimation id);
    /// Starts the id's own movement, if it has one. `param` is the level of a broken lock or of a gift box.
    void playAnimation(GameAnimation id, Armature* armature, bool removeWhenDone, int param = 1);
    Armature* createHatArmature(ElementColor color, bool isCol);
    Armature* createMissileArmature();

    /// Null for an id without a skeleton.
    SkeletonAnimation* createSpineAnimationWithType(GameAnimation id);

    /// The definition in a particle file, which is read once.
    const ValueMap& getCachedParticleData(const std::string& plist);

    GameAnimationLoader* getLoader() const { return loader; }

private:
    Armature* createArmatureOf(GameAnimationResource group);

    RefPtr<const LevelCfg> levelCfg;
    RefPtr<GameAnimationLoader> loader;
};

}  // namespace game
