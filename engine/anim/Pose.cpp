/*
 * Turns a clip and a time into bone placements and slot states, cross-fades two such results, and
 * chains the bones into spaces for drawing. Sampling comes first, because it sizes both lists by
 * the document. Blending pairs two poses by index, so both must be sampled from the same document.
 * Blending and placing pass over bones that no visible slot hangs on.
 */
#include "engine/anim/Pose.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float mix(float from, float to, float share) { return from + (to - from) * share; }

}  // namespace

void Pose::sample(const AnimationDocument& document, const Clip* clip, float time) {
    bones.clear();
    slots.clear();
    for (const Bone& bone : document.bones) bones.push_back(bone.setup);
    for (const Slot& slot : document.slots) slots.push_back({slot.tint, slot.picture});
    if (!clip) return;
    for (const Track& track : clip->tracks) apply(track, time);
}

void Pose::apply(const Track& track, float time) {
    // Finds the first key later than `time`; the one before it is in force. Ahead of the first key
    // the setup stays, and after the last its value holds. With keys at 1 and 3, time 2 hands the
    // curve 0.5. The divisor is above zero, as key.time <= time < next->time.
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &Key::time);
    if (next == track.keys.begin()) return;
    const Key& key = *std::prev(next);
    std::array<float, 4> value = key.value;
    if (next != track.keys.end() && track.property != Track::Property::Picture) {
        const float share = key.curve.apply((time - key.time) / (next->time - key.time));
        for (std::size_t i = 0; i < value.size(); ++i) value[i] = mix(value[i], next->value[i], share);
    }
    switch (track.property) {
        case Track::Property::Translate:
            bones[track.target].x += value[0];
            bones[track.target].y += value[1];
            break;
        case Track::Property::Rotate: bones[track.target].rotation += value[0]; break;
        case Track::Property::Scale:
            bones[track.target].scaleX *= value[0];
            bones[track.target].scaleY *= value[1];
            break;
        case Track::Property::Color: slots[track.target].tint = value; break;
        case Track::Property::Picture: slots[track.target].picture = static_cast<int>(value[0]); break;
    }
}

void Pose::markShownBones(const AnimationDocument& document) const {
    shownBones.assign(bones.size(), false);
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (!slots[slot].isShown()) continue;
        // The climb can stop at a marked bone, since its ancestors were marked along with it.
        for (int bone = document.slots[slot].bone; bone != kNoIndex && !shownBones[bone];
             bone = document.bones[bone].parent) {
            shownBones[bone] = true;
        }
    }
}

void Pose::blendFrom(const AnimationDocument& document, const Pose& earlier, float weight) {
    earlier.markShownBones(document);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (!earlier.shownBones[i]) continue;
        Placement& bone = bones[i];
        const Placement& was = earlier.bones[i];
        bone.x = mix(bone.x, was.x, weight);
        bone.y = mix(bone.y, was.y, weight);
        // Turns the shorter way round: from 350 to 10 the remainder of -340 is 20, so weight 0.5
        // gives 360 and not 180.
        bone.rotation += std::remainder(was.rotation - bone.rotation, 360.f) * weight;
        bone.scaleX = mix(bone.scaleX, was.scaleX, weight);
        bone.scaleY = mix(bone.scaleY, was.scaleY, weight);
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i].isShown() || !earlier.slots[i].isShown()) continue;
        std::ranges::transform(slots[i].tint, earlier.slots[i].tint, slots[i].tint.begin(),
                               [weight](float now, float was) { return mix(now, was, weight); });
    }
}

void Pose::placeBones(const AnimationDocument& document, std::vector<Affine>& spaces) const {
    markShownBones(document);
    spaces.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (!shownBones[i]) continue;
        const int parent = document.bones[i].parent;
        // Reads a space computed earlier in this loop, so parents must stand before their children
        // in the document.
        spaces[i] = parent == kNoIndex ? transformOf(bones[i]) : spaces[parent] * transformOf(bones[i]);
    }
}

}  // namespace engine
