/*
 * Plays the girl's looping wait clip and blends one-off gestures in over it, each of which sets
 * the status and falls back to waiting when its clip completes, with the flag given to init
 * choosing between two sets of clips.
 */
#include "game/level/GirlSprite.h"

#include "engine/anim/SkeletonAnimation.h"
#include "game/level/LevelLayout.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {

bool GirlSprite::init(bool juice) {
    isJuice = juice;
    const std::string path = "GameLayer/GameAnimations/GirlAni/GirlAni";
    skeleton = addChild(make<SkeletonAnimation>(path + ".json", path + ".atlas", px(isSquatScreen() ? 0.8f : 1)));
    if (skeleton) skeleton->setAnimation(getWaitName(), true);
    return true;
}

void GirlSprite::wait() {
    if (skeleton && status != GirlStatus::Waiting) rest(SkeletonAnimation::kUsualMix);
}

bool GirlSprite::busy() {
    if (status != GirlStatus::Waiting) return false;
    if (skeleton) playGesture(GirlStatus::Busy, getBusyName(), SkeletonAnimation::kUsualMix);
    return true;
}

void GirlSprite::happy() {
    if (skeleton && status != GirlStatus::Happy) playGesture(GirlStatus::Happy, getHappyName(), 0.4f);
}

void GirlSprite::playGesture(GirlStatus gesture, const std::string& clip, float mixSeconds) {
    status = gesture;
    skeleton->mixTo(clip, false, mixSeconds);
    // The listener outlives the gesture, so it compares names: the completion of another clip,
    // such as the looping wait, must not send her to rest.
    skeleton->setCompleteListener([this, clip, mixSeconds](const std::string& completed) {
        if (completed == clip) rest(mixSeconds);
    });
}

void GirlSprite::rest(float mixSeconds) {
    status = GirlStatus::Waiting;
    skeleton->mixTo(getWaitName(), true, mixSeconds);
}

}  // namespace game
