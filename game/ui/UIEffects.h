#pragma once

#include <set>
#include <string>

#include "game/ui/UIAnimationLoader.h"
#include "game/ui/UISpineLoader.h"

namespace game {

/// How an effect plays its clip.
enum class Play { Once, OnceAndRemove, Loop };

/// The interface animations of one screen, which keeps this as a member: their files are unloaded with the screen.
/// Without a clip the animation is only made. A file that cannot be loaded gives null, which `addChild` ignores.
class UIEffects {
public:
    UIEffects() = default;
    UIEffects(const UIEffects&) = delete;
    UIEffects& operator=(const UIEffects&) = delete;
    ~UIEffects();

    UISpineAnimation* skeleton(UISpineFileID id, const std::string& clip = {}, Play how = Play::Loop);
    Armature* armature(UIAnimationID id, const std::string& movement = {}, Play how = Play::Loop);
    ParticleSystem* particles(UIAnimationParticle id);

private:
    std::set<UISpineFileID> usedSkeletons;
    std::set<UIAnimationID> usedArmatures;
    std::set<UIAnimationParticle> usedParticles;
};

}  // namespace game
