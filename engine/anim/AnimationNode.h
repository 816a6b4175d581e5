#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Pose.h"
#include "engine/scene/Node.h"

namespace engine {

class SkeletonData;

/// The keyframe player under skeletons and armatures. A step only moves its clock; the pose is worked out when it is
/// drawn. The art's origin lies at the node's position, whatever its size and anchor.
class AnimationNode : public Node {
public:
    SkeletonData* getSkeletonData() const { return data; }

    /// Multiplies the speed of clips and mixes.
    void setTimeScale(float factor) { timeScale = factor; }
    float getTimeScale() const { return timeScale; }

    /// An unknown skin is reported and changes nothing. The empty name is the default skin.
    void setSkin(std::string_view skinName);
    bool hasSkin(std::string_view skinName) const;
    bool hasClip(std::string_view clipName) const;
    /// In seconds; 0 for an unknown clip.
    float getClipDuration(std::string_view clipName) const;

    /// The pose of this moment, mixes included.
    const Pose& currentPose();

    /// A subclass that overrides one of these must call it.
    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& world) override;

protected:
    /// A clip and its clock.
    struct Playback {
        std::string name;
        const Clip* clip = nullptr;  ///< Null before the first clip, and for an unknown one.
        bool loops = false;
        bool ended = true;
        double time = 0;
        float mixSeconds = 0;  ///< How long it takes over from the one before, and how far that has come.
        float mixed = 0;
    };

    bool bind(SkeletonData* skeletonData);
    /// Starts a clip, which takes over from the present pose in `mixSeconds`.
    void startClip(std::string_view clipName, bool loop, float mixSeconds);
    /// Freezes the clip where it is, with no completion.
    void holdClip();
    const Playback& getPlayback() const { return current; }

    /// Called at the end of a clip and of each of its loops. It may start a clip or remove the node.
    virtual void onClipEnd(const std::string& clipName, bool looping) = 0;
    /// Changes whenever a clip is started or held.
    unsigned getGeneration() const { return generation; }

private:
    void advanceMixes(float seconds);
    void deliverEnds();

    RefPtr<SkeletonData> data;
    int skin = kNoIndex;
    float timeScale = 1;
    Playback current;
    std::vector<Playback> outgoing;  ///< Clips that still show through a mix, the oldest first.
    unsigned generation = 0;

    Pose pose;
    Pose earlierPose;
    std::vector<Affine> boneSpaces;
};

}  // namespace engine
