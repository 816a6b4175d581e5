#pragma once

#include <vector>

#include "engine/anim/AnimationDocument.h"
#include "engine/core/Geometry.h"

namespace engine {

/// Leads from the space of something that is placed to the space that it is placed in.
inline Affine transformOf(const Placement& at) {
    return Affine::placement({at.x, at.y}, -at.rotation, at.scaleX, at.scaleY);
}

/// Leads from the unit square to the four corners of an attachment, in the space of its bone.
inline Affine squareOf(const Attachment& attachment) {
    return transformOf(attachment.placement) * Affine::scaling(attachment.width, attachment.height) *
           Affine::translation({-0.5f, -0.5f});
}

/// Where every part of a document is, and what it shows, at one moment.
class Pose {
public:
    struct SlotState {
        Tint tint{};
        int picture = kNoIndex;

        bool isShown() const { return picture != kNoIndex && tint[3] > 0; }
    };

    /// Takes the pose of a clip at a time; what the clip has no keys for, or all with no clip, is as set up.
    void sample(const AnimationDocument& document, const Clip* clip, float time);

    /// Pulls this pose back towards an earlier one, wholly so at `weight` 1. Only what both show is blended: the
    /// shards of a burst must not be dimmed and dragged by a clip in which they were hidden.
    void blendFrom(const AnimationDocument& document, const Pose& earlier, float weight);

    /// The space of every bone that something shows on, in the order of the document; the others are left alone.
    void placeBones(const AnimationDocument& document, std::vector<Affine>& spaces) const;

    std::vector<Placement> bones;
    std::vector<SlotState> slots;

private:
    void apply(const Track& track, float time);
    void markShownBones(const AnimationDocument& document) const;

    mutable std::vector<bool> shownBones;  ///< Kept only to spare each frame an allocation.
};

}  // namespace engine
