/*
 * Plays clips by name on top of the base node, looking up the blend time for each change in a mix
 * table and keeping a queue of clips to follow. Every start goes through `start`, and the queue
 * moves on only when a clip or a loop ends.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/action/Actions.h"
#include "engine/anim/AnimationCache.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

bool SkeletonAnimation::init(SkeletonData* skeletonData, MixTable* sharedMixes) {
    mixes = sharedMixes ? RefPtr(sharedMixes) : makeOwned<MixTable>();
    return bind(skeletonData);
}

bool SkeletonAnimation::init(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    return init(animationCache().getSkeleton(jsonFile, atlasFile, scale));
}

void SkeletonAnimation::setAnimation(std::string_view clipName, bool loop) {
    start(clipName, loop);
    queue.clear();
}

void SkeletonAnimation::addAnimation(std::string_view clipName, bool loop) {
    if (getPlayback().ended && queue.empty()) {
        start(clipName, loop);
    } else {
        queue.push_back({std::string(clipName), loop});
    }
}

void SkeletonAnimation::setMix(std::string_view from, std::string_view to, float seconds) {
    mixes->setMix(from, to, seconds);
}

void SkeletonAnimation::mixTo(std::string_view clipName, bool loop, float seconds) {
    // This writes to the table itself, so the mix stays for later changes and reaches every
    // animation that shares the table.
    if (!getCurrentAnimation().empty()) setMix(getCurrentAnimation(), clipName, seconds);
    setAnimation(clipName, loop);
}

void SkeletonAnimation::removeOnComplete() {
    setCompleteListener([this](const std::string&) { runAction(removeSelf()); });
}

void SkeletonAnimation::start(std::string_view clipName, bool loop) {
    startClip(clipName, loop, mixes->getMix(getCurrentAnimation(), clipName));
}

void SkeletonAnimation::onClipEnd(const std::string& clipName, bool) {
    const unsigned generationAtEnd = getGeneration();
    // Calls a copy, because the listener may replace `completeListener` while it runs.
    if (const CompleteListener listener = completeListener) listener(clipName);
    // A new generation means that the listener has already started a clip, which takes precedence
    // over the queue.
    if (getGeneration() != generationAtEnd || queue.empty()) return;
    const Queued next = std::move(queue.front());
    queue.erase(queue.begin());
    start(next.name, next.loops);
}

}  // namespace engine
