/*
 * Plays the clips of a skeleton, mixes them and draws the result. `startClip` puts a new playback
 * in `current` and, for a mix, moves the earlier one to `outgoing`; `update` advances their clocks
 * and reports ends. `currentPose` samples the clips on demand, the oldest first, and `draw` places
 * the bones and pictures from it. `bind` must succeed before clips, skins or drawing are used,
 * because they read `data` without a check. `generation` shows whether a callback has started or
 * held a clip.
 */
#include "engine/anim/AnimationNode.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Keeps rounding from adding a step to a clip that lasts a whole number of them.
constexpr double kTimeTolerance = 1e-4;
/// Under more clips than this, an older one no longer shows.
constexpr std::size_t kMostOutgoing = 3;

Color tinted(Color color, const Tint& tint) {
    const auto channel = [](std::uint8_t value, float factor) {
        // Adding a half rounds to the nearest step: 255 * 0.5 = 127.5 becomes 128. The clamp keeps
        // the product within a byte.
        return static_cast<std::uint8_t>(value * std::clamp(factor, 0.f, 1.f) + 0.5f);
    };
    return {channel(color.r, tint[0]), channel(color.g, tint[1]), channel(color.b, tint[2]), channel(color.a, tint[3])};
}

}  // namespace

bool AnimationNode::bind(SkeletonData* skeletonData) {
    data = skeletonData;
    return data != nullptr;
}

void AnimationNode::setSkin(std::string_view skinName) {
    const int index = data->getDocument().findSkin(skinName);
    if (index == kNoIndex && !skinName.empty()) {
        reportMissingAsset("skin", std::string(skinName) + " of " + data->getFile());
    } else {
        skin = index;
    }
}

bool AnimationNode::hasSkin(std::string_view skinName) const {
    return data->getDocument().findSkin(skinName) != kNoIndex;
}

bool AnimationNode::hasClip(std::string_view clipName) const {
    return data->getDocument().findClip(clipName) != nullptr;
}

float AnimationNode::getClipDuration(std::string_view clipName) const {
    const Clip* clip = data->getDocument().findClip(clipName);
    return clip ? clip->duration : 0;
}

void AnimationNode::startClip(std::string_view clipName, bool loop, float mixSeconds) {
    const Clip* clip = data->getDocument().findClip(clipName);
    if (!clip) reportMissingAsset("clip", std::string(clipName) + " of " + data->getFile());
    // An unknown clip still becomes current, with a null clip and no looping. Its duration counts
    // as 0, so it ends on the next update and whoever waits for its completion is not left
    // hanging.
    Playback next{.name = std::string(clipName), .clip = clip, .loops = loop && clip, .ended = false};
    // A mix needs a clip to come from; without one, or with no mix time, the new clip cuts in at
    // once.
    if (mixSeconds > 0 && current.clip) {
        next.mixSeconds = mixSeconds;
        if (outgoing.size() == kMostOutgoing) outgoing.erase(outgoing.begin());
        outgoing.push_back(std::move(current));
    } else {
        outgoing.clear();
    }
    current = std::move(next);
    ++generation;
    // `update` unschedules itself once nothing moves, so each start has to schedule it again.
    scheduleUpdate();
}

// The clips in `outgoing` are left alone, so a mix under way still runs to its end. The new
// generation stops `deliverEnds` if this is called from its callback.
void AnimationNode::holdClip() {
    current.ended = true;
    ++generation;
}

void AnimationNode::onEnter() { scheduleUpdate(); }

void AnimationNode::update(float dt) {
    // A negative time scale stops the clocks; clips do not run backwards.
    const float seconds = std::max(0.f, dt * timeScale);
    if (!outgoing.empty()) advanceMixes(seconds);
    if (!current.ended) {
        current.time += seconds;
        deliverEnds();
    } else if (outgoing.empty()) {
        unscheduleUpdate();
    }
}

void AnimationNode::advanceMixes(float seconds) {
    current.mixed += seconds;
    // The current clip now covers all earlier ones, so they can go.
    if (current.mixed >= current.mixSeconds) outgoing.clear();
    for (Playback& playback : outgoing) {
        playback.mixed += seconds;
        // An ended clip keeps its pose, but its own mix over the older ones goes on.
        if (playback.ended) continue;
        playback.time += seconds;
        // `fmod` by a zero duration would give NaN. The clip itself is never null here, since
        // `startClip` moves a playback to `outgoing` just when it has one.
        if (playback.loops && playback.clip->duration > 0) {
            playback.time = std::fmod(playback.time, playback.clip->duration);
        }
    }
}

void AnimationNode::deliverEnds() {
    const double duration = current.clip ? current.clip->duration : 0;
    if (current.time < duration - kTimeTolerance) return;

    // The callback may remove the node or start another clip. The reference keeps the members
    // alive, and the copied name stays valid when `current` is replaced.
    const RefPtr<AnimationNode> keepAlive(this);
    const std::string clipName = current.name;
    const unsigned generationAtStart = generation;
    // A clip shorter than the tolerance is a still pose: looped, it ends once a step.
    const bool isStill = duration <= kTimeTolerance;
    do {
        // The state is settled before the callback, so the callback sees it as it will be, and a
        // clip it starts is not overwritten afterwards.
        current.ended = !current.loops;
        current.time = current.loops && !isStill ? std::max(0.0, current.time - duration) : duration;
        onClipEnd(clipName, current.loops);
    } while (generation == generationAtStart && !current.ended && !isStill && isRunning() &&
             current.time >= duration - kTimeTolerance);
}

const Pose& AnimationNode::currentPose() {
    const AnimationDocument& document = data->getDocument();
    const auto layOn = [&](const Playback& playback, bool isOldest) {
        // Keeps the pose of the layers below in `earlierPose` while `pose` is sampled afresh.
        std::swap(pose, earlierPose);
        pose.sample(document, playback.clip, static_cast<float>(playback.time));
        // The oldest layer has nothing to blend from. The share of the earlier pose falls from 1
        // to 0: at 0.05 of 0.2 seconds it is 0.75. With no mix time the test fails before the
        // division.
        if (!isOldest && playback.mixed < playback.mixSeconds) {
            pose.blendFrom(document, earlierPose, 1 - playback.mixed / playback.mixSeconds);
        }
    };
    for (const Playback& playback : outgoing) layOn(playback, &playback == &outgoing.front());
    layOn(current, outgoing.empty());
    return pose;
}

void AnimationNode::draw(Renderer& renderer, const Affine& world) {
    const Color nodeTint = getDisplayedTint();
    if (nodeTint.a == 0) return;
    const AnimationDocument& document = data->getDocument();
    // Also fills `pose`, whose slots the loop below reads, so it must come first.
    currentPose().placeBones(document, boneSpaces);
    const Affine art = world * Affine::placement(getAnchorInPoints(), 0, data->getScale(), data->getScale());
    for (int index = 0; index < std::ssize(document.slots); ++index) {
        const Pose::SlotState& state = pose.slots[index];
        const SkeletonData::Picture* picture =
            state.isShown() ? data->findPicture(skin, index, state.picture) : nullptr;
        if (!picture) continue;
        const Slot& slot = document.slots[index];
        const Paint paint{picture->texture, tinted(nodeTint, state.tint),
                          slot.additive ? Blend::Additive : Blend::Normal};
        // The unit square goes through the matrices from right to left: the picture's placement,
        // its bone, the art's scale and anchor offset, then the node's world.
        renderer.drawQuad(paint, art * boneSpaces[slot.bone] * picture->placement, Rect(0, 0, 1, 1), picture->region);
    }
}

}  // namespace engine
