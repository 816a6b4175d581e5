#pragma once

#include <string>

#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "game/Prelude.h"
#include "game/elements/GameAnimation.h"

namespace game {

/// The z-orders inside the level's effect layer.
enum class EffectZ { Under = 10, Usual = 11, Mix = 12, Rainbow = 13, Hammer = 14, Flight = 15, Reveal = 16 };

/// The middle of a node, in the world.
inline Vec2 worldCenterOf(const Node& node) { return node.toWorld(node.getContentCenter()); }

/// Puts effects on the level's effect layer, centred on world points. What cannot be made comes back as null.
class EffectStage {
public:
    explicit EffectStage(Node* effectLayer) : layer(effectLayer) {}

    Vec2 local(Vec2 world) const { return layer->toLocal(world); }
    Vec2 centerOf(const Node& node) const { return local(worldCenterOf(node)); }

    template <class T>
    T* add(T* effect, Vec2 world, EffectZ z = EffectZ::Usual) const {
        if (effect) effect->place(Anchor::Center, local(world));
        return layer->addChild(effect, z);
    }
    SkeletonAnimation* skeleton(GameAnimation id, Vec2 world, EffectZ z = EffectZ::Usual) const;
    Armature* armature(GameAnimation id, Vec2 world, EffectZ z = EffectZ::Usual) const;
    /// They leave by themselves when the last particle has died.
    ParticleSystem* particles(const std::string& plist, Vec2 world, EffectZ z = EffectZ::Usual) const;

    /// A skeleton that plays one clip and leaves at its end, or after so many seconds.
    SkeletonAnimation* playOnce(GameAnimation id, const std::string& clip, Vec2 world,
                                EffectZ z = EffectZ::Usual) const;
    SkeletonAnimation* playFor(float seconds, GameAnimation id, const std::string& clip, Vec2 world) const;
    /// Waits unseen, then shows an obstacle giving up what it held.
    void reveal(GameAnimation id, Vec2 world, float wait) const;

    /// How long a `reveal` is seen.
    static constexpr float kRevealSeconds = 0.8f;

private:
    Node* layer;
};

enum class Approach { FromLeft = -1, FromRight = 1 };

/// A flight that swings out to the right and comes up to its goal from below.
Action* swoop(float seconds, Vec2 from, Vec2 to, Approach side = Approach::FromRight);

/// Ends a trail: the particles that are out fade, and then the emitter leaves.
Action* burnOut(ParticleSystem* trail);

}  // namespace game
