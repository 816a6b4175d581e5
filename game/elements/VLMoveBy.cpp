#include "game/elements/VLMoveBy.h"

#include "game/elements/MoveableSprite.h"

namespace game {
namespace {

/// One axis. A piece may be beyond its resting place while it is still falling towards it.
float stopAtRest(float value, float rest, float move, float fall) {
    const bool hasPassed = (value - rest) * move > 0;
    const bool isOnItsWay = (rest - value) * fall > 0;
    return hasPassed && !isOnItsWay ? rest : value;
}

}  // namespace

void VLMoveBy::update(float progress) {
    Vec2 point = getTarget()->getPosition() + offset * (progress - std::exchange(done, progress));
    if (const auto* piece = dynamic_cast<MoveableSprite*>(getTarget())) {
        const Vec2 rest = piece->getOriginPosBeforeBound();
        const Vec2 fall = piece->getStatus() == ElementStatus::Moving ? piece->getDirection() : Vec2();
        point = {stopAtRest(point.x, rest.x, offset.x, fall.x), stopAtRest(point.y, rest.y, offset.y, fall.y)};
    }
    getTarget()->setPosition(point);
}

}  // namespace game
