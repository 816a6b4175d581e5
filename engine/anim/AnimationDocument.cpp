/*
 * Evaluates key curves, looks up parts by name and judges whether a filled document can be used. A
 * reader fills the vectors, passing picture names through `internPicture` so that equal names
 * share an index, and then asks `isSound`. That check goes over bones, slots, skins and clips, and
 * `isSoundTrack` does the same for the keys of each clip.
 */
#include "engine/anim/AnimationDocument.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kBezierSteps = 16;

// One coordinate of a cubic curve whose ends are fixed at 0 and 1, which is why the first end adds
// no term. Handles 0.25 and 0.75 at t = 0.5 give 0.09375 + 0.28125 + 0.125 = 0.5.
float bezier(float first, float second, float t) {
    const float rest = 1 - t;
    return 3 * rest * rest * t * first + 3 * rest * t * t * second + t * t * t;
}

template <typename Items>
bool pointsInto(int index, const Items& items) {
    return index >= 0 && static_cast<std::size_t>(index) < items.size();
}

bool allFinite(std::initializer_list<float> numbers) {
    return std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); });
}

bool isFinite(const std::array<float, 4>& numbers) {
    return allFinite({numbers[0], numbers[1], numbers[2], numbers[3]});
}

bool isFinite(const Placement& at) { return allFinite({at.x, at.y, at.rotation, at.scaleX, at.scaleY}); }

bool isSoundTrack(const AnimationDocument& document, const Track& track) {
    // Relies on Picture being the last property, so a larger number is refused here. A track
    // without keys is refused too.
    if (track.property > Track::Property::Picture || track.keys.empty()) return false;
    if (track.targetsBone() ? !pointsInto(track.target, document.bones) : !pointsInto(track.target, document.slots)) {
        return false;
    }
    const auto isSoundKey = [&](const Key& key) {
        if (!std::isfinite(key.time) || !isFinite(key.value) || !isFinite(key.curve.handles)) return false;
        // A picture key carries its index as a float in the first value; -1 shows no picture.
        return track.property != Track::Property::Picture ||
               (key.value[0] >= kNoIndex && key.value[0] < static_cast<float>(document.pictureNames.size()));
    };
    // Equal times pass, so keys at 0, 1 and 1 are in order. The keys are tested first because a
    // NaN time would make the order meaningless.
    return std::ranges::all_of(track.keys, isSoundKey) && std::ranges::is_sorted(track.keys, {}, &Key::time);
}

}  // namespace

float Curve::apply(float progress) const {
    // The value stays at the earlier key for the whole interval.
    if (kind == Kind::Stepped) return 0;
    if (kind != Kind::Bezier) return progress;
    // Halves the range of t until x meets `progress`, then takes y there. Sixteen halvings leave a
    // range of 1/65536. The search counts on x rising with t, as it does for x handles from 0 to
    // 1.
    float low = 0;
    float high = 1;
    for (int step = 0; step < kBezierSteps; ++step) {
        const float middle = (low + high) / 2;
        (bezier(handles[0], handles[2], middle) < progress ? low : high) = middle;
    }
    return bezier(handles[1], handles[3], (low + high) / 2);
}

int Track::valueCount() const {
    if (property == Property::Color) return 4;
    return property == Property::Translate || property == Property::Scale ? 2 : 1;
}

const Clip* AnimationDocument::findClip(std::string_view clipName) const {
    // The result points into `clips`, so adding a clip can leave it dangling.
    const int index = indexOfName(clips, clipName);
    return index == kNoIndex ? nullptr : &clips[index];
}

int AnimationDocument::findSkin(std::string_view skinName) const { return indexOfName(skins, skinName); }

int AnimationDocument::internPicture(std::string_view pictureName) {
    // When the name is new, the search ends at the old size, which is the index the added name
    // gets.
    const auto index = std::ranges::find(pictureNames, pictureName) - pictureNames.begin();
    if (index == std::ssize(pictureNames)) pictureNames.emplace_back(pictureName);
    return static_cast<int>(index);
}

bool AnimationDocument::isSound() const {
    for (int i = 0; i < std::ssize(bones); ++i) {
        // Bone 2 may have parent -1, 0 or 1. Refusing its own index and later ones rules out
        // cycles and lets one forward pass meet each parent before its children.
        if (bones[i].parent < kNoIndex || bones[i].parent >= i || !isFinite(bones[i].setup)) return false;
    }
    const auto isSoundSlot = [this](const Slot& slot) {
        return pointsInto(slot.bone, bones) && isFinite(slot.tint) &&
               (slot.picture == kNoIndex || pointsInto(slot.picture, pictureNames));
    };
    const auto isSoundSkin = [this](const Skin& skin) {
        return std::ranges::all_of(skin.attachments, [this](const Attachment& attachment) {
            return pointsInto(attachment.slot, slots) && pointsInto(attachment.picture, pictureNames) &&
                   isFinite(attachment.placement) && allFinite({attachment.width, attachment.height});
        });
    };
    const auto isSoundClip = [this](const Clip& clip) {
        return std::isfinite(clip.duration) && clip.duration >= 0 &&
               std::ranges::all_of(clip.tracks, [this](const Track& track) { return isSoundTrack(*this, track); });
    };
    // At least one bone is required, while slots, skins and clips may be empty.
    return !bones.empty() && allFinite({width, height, pointsPerUnit}) && std::ranges::all_of(slots, isSoundSlot) &&
           std::ranges::all_of(skins, isSoundSkin) && std::ranges::all_of(clips, isSoundClip);
}

}  // namespace engine
