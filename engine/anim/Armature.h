#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/AnimationNode.h"

namespace engine {

/// Complete ends a movement that does not loop; LoopComplete ends each round of one that does.
enum class MovementEvent { Complete = 1, LoopComplete = 2 };

/// A ready-made effect that plays named movements. It has the content size of its file and is anchored in the middle.
///
///     animationCache().addArmatureFile("Light/Light.armature.json");
///     make<Armature>("Light")->play("Shine", true);
class Armature : public AnimationNode {
public:
    using MovementCallback = std::function<void(Armature*, MovementEvent, const std::string& movement)>;

    /// Fails, with a report, unless the animation cache has an armature of this name.
    bool init(std::string_view armatureName);
    bool init(SkeletonData* armatureData);

    /// Asks `play` for the armature's own blend time.
    static constexpr float kDefaultBlend = -1;
    /// What an armature blends with unless it is told otherwise.
    static constexpr float kUsualBlend = 0.1f;

    /// Starts a movement from its beginning. An unknown one is reported, and completes on the next step.
    void play(std::string_view movement, bool loop) { startClip(movement, loop, 0); }
    /// The same, taking over from the pose of the movement before in so many seconds: 0 cuts, and
    /// `kDefaultBlend` takes the armature's blend time.
    void play(std::string_view movement, bool loop, float blendSeconds) {
        startClip(movement, loop, blendSeconds < 0 ? defaultBlend : blendSeconds);
    }
    /// The same, looping as its data says.
    void play(std::string_view movement);
    /// Holds the pose; the movement never completes.
    void stop() { holdClip(); }

    /// Empty before the first movement.
    const std::string& getCurrentMovement() const { return getPlayback().name; }
    bool isPlaying() const { return !getPlayback().ended; }

    /// The one callback. It may replace itself, start a movement or remove the node.
    void setMovementCallback(MovementCallback callback) { movementCallback = std::move(callback); }
    /// Sets a callback that removes the node from its parent when a movement completes.
    void removeOnComplete();

    float getDefaultBlend() const { return defaultBlend; }
    void setDefaultBlend(float seconds) { defaultBlend = std::max(0.f, seconds); }

private:
    void onClipEnd(const std::string& clipName, bool looping) override;

    MovementCallback movementCallback;
    float defaultBlend = kUsualBlend;
};

}  // namespace engine
