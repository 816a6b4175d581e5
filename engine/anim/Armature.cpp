/*
 * Gives clips the manner of named movements with a single callback. `init` binds the data and
 * takes size and anchor from it, `play` hands over to `startClip`, and `onClipEnd` turns each end
 * into an event for the callback.
 */
#include "engine/anim/Armature.h"

#include "engine/anim/AnimationCache.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"

namespace engine {

bool Armature::init(std::string_view armatureName) {
    SkeletonData* armatureData = animationCache().findArmature(armatureName);
    if (!armatureData) reportMissingAsset("armature", armatureName);
    // For an unknown name this passes null, and `bind` makes it fail.
    return init(armatureData);
}

bool Armature::init(SkeletonData* armatureData) {
    if (!bind(armatureData)) return false;
    const AnimationDocument& document = armatureData->getDocument();
    setContentSize(Size(document.width, document.height) * armatureData->getScale());
    setAnchorPoint(Anchor::Center);
    return true;
}

void Armature::play(std::string_view movement) {
    const Clip* clip = getSkeletonData()->getDocument().findClip(movement);
    // An unknown movement does not loop, and `startClip` reports it.
    play(movement, clip && clip->loops);
}

void Armature::removeOnComplete() {
    setMovementCallback([](Armature* armature, MovementEvent event, const std::string&) {
        if (event == MovementEvent::Complete) armature->removeFromParent();
    });
}

void Armature::onClipEnd(const std::string& clipName, bool looping) {
    // Calls a copy, because a callback that replaces itself would otherwise destroy the function
    // while it runs.
    if (const MovementCallback callback = movementCallback) {
        callback(this, looping ? MovementEvent::LoopComplete : MovementEvent::Complete, clipName);
    }
}

}  // namespace engine
