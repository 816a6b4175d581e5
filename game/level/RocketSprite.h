#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"
#include "game/config/EffectType.h"

namespace engine {
class Armature;
}

namespace game {

/// A missile in flight, which turns its nose along its path and bursts at the end.
class RocketSprite : public Node {
public:
    /// `carried` is the special that the missile takes along.
    bool init(EffectType carried);

    /// Swaps the missile for its burst. The owner removes the rocket afterwards.
    void explode();

    /// Between these two, every move turns the rocket.
    void beginRotate() { rotating = true; }
    void endRotate() { rotating = false; }

    using Node::setPosition;
    void setPosition(Vec2 point) override;

private:
    Armature* armature = nullptr;
    bool rotating = false;
};

}  // namespace game
