#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationNode.h"

namespace engine {

class MixTable;

/// A skeleton that plays one named clip at a time. It has no content size.
///
///     auto* cat = make<SkeletonAnimation>("Cat/Cat.json", "Cat/Cat.atlas", pointsPerUnit);
///     cat->mixTo("Jump", false);
///     cat->addAnimation("Wait", true);
class SkeletonAnimation : public AnimationNode {
public:
    using CompleteListener = std::function<void(const std::string& clipName)>;

    /// The mix that nearly every change of clip wants.
    static constexpr float kUsualMix = 0.2f;

    /// Plays shared data, with a shared table of mixes if one is given. Fails for null data.
    bool init(SkeletonData* skeletonData, MixTable* sharedMixes = nullptr);
    /// Reads the files through the animation cache; `scale` is the size of one of their units in points.
    bool init(const std::string& jsonFile, const std::string& atlasFile, float scale = 1);

    /// Starts a clip and drops the queue. An unknown one is reported, and completes on the next step.
    void setAnimation(std::string_view clipName, bool loop);
    /// Queues a clip for when the present one next completes; with nothing playing it starts at once.
    void addAnimation(std::string_view clipName, bool loop);
    void setMix(std::string_view from, std::string_view to, float seconds);
    /// `setAnimation`, after setting a mix to it from the current clip, if there is one.
    void mixTo(std::string_view clipName, bool loop, float seconds = kUsualMix);

    /// Empty before the first clip. A finished clip stays current and holds its last pose.
    const std::string& getCurrentAnimation() const { return getPlayback().name; }

    /// The one listener: called at the end of a clip and of each loop, never for an interrupted clip. It may replace
    /// itself, start a clip or remove the node.
    void setCompleteListener(CompleteListener listener) { completeListener = std::move(listener); }
    /// Sets a listener that takes the node off the stage on the step after a completion.
    void removeOnComplete();

private:
    struct Queued {
        std::string name;
        bool loops = false;
    };

    void onClipEnd(const std::string& clipName, bool looping) override;
    void start(std::string_view clipName, bool loop);

    RefPtr<MixTable> mixes;
    std::vector<Queued> queue;
    CompleteListener completeListener;
};

}  // namespace engine
