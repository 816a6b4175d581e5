/*
 * Makes a screen's animations through the two shared loaders and notes each id that was asked for.
 * The destructor goes through these notes and unloads the files, however often an effect was
 * played.
 */
#include "game/ui/UIEffects.h"

#include "engine/core/Singleton.h"

namespace game {

UIEffects::~UIEffects() {
    // Takes a loader only if it exists, since without one there is nothing to unload.
    if (auto* loader = existingSingleton<UISpineLoader>()) {
        for (const UISpineFileID id : usedSkeletons) loader->unload(id);
    }
    if (auto* loader = existingSingleton<UIAnimationLoader>()) {
        for (const UIAnimationID id : usedArmatures) loader->unload(id);
        for (const UIAnimationParticle id : usedParticles) loader->unloadPartcile(id);
    }
}

UISpineAnimation* UIEffects::skeleton(UISpineFileID id, const std::string& clip, Play how) {
    // Noted even when loading then fails; the later unload finds nothing to erase.
    usedSkeletons.insert(id);
    UISpineAnimation* animation = UISpineLoader::sharedInstance()->getAnimation(id);
    if (animation && !clip.empty()) {
        animation->setAnimation(clip, how == Play::Loop);
        if (how == Play::OnceAndRemove) animation->removeOnComplete();
    }
    return animation;
}

Armature* UIEffects::armature(UIAnimationID id, const std::string& movement, Play how) {
    usedArmatures.insert(id);
    Armature* animation = UIAnimationLoader::sharedInstance()->getArmature(id);
    // A null armature or an empty movement is ignored there, so neither needs a test here.
    UIAnimationLoader::playArmature(animation, movement, how == Play::OnceAndRemove, how == Play::Loop);
    return animation;
}

ParticleSystem* UIEffects::particles(UIAnimationParticle id) {
    usedParticles.insert(id);
    return UIAnimationLoader::sharedInstance()->getPartcile(id);
}

}  // namespace game
