/*
 * Builds the two motions with which something on a belt passes a portal. Each lasts the given
 * seconds in full, so the traveller and its mirror finish together if they start together with the
 * same value.
 */
#include "game/elements/PortalPassage.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "game/data/player/ConstantRes.h"
#include "game/ui/DirectionToVec2.h"

namespace game {
namespace {

constexpr float kSpeck = 0.001f;

}  // namespace

Vec2 cellStep(Direction direction) {
    return DirectionToVec2::getVec2WithDirection(direction) * ConstantRes::getTileSize();
}

void sendMirrorIn(Node& mirror, const Node& traveller, Vec2 target, Direction enterType, float seconds) {
    mirror.place(Anchor::Center, target - cellStep(enterType));
    mirror.setScale(kSpeck);
    mirror.setVisible(false);
    if (Node* parent = traveller.getParent()) parent->addChild(&mirror, traveller.getZOrder());
    mirror.runAction(moveTo(seconds, target));
    // Runs beside the move: of 0.4 seconds, the mirror stays hidden for 0.2 and grows for 0.2.
    mirror.runAction(sequence(delay(seconds / 2), showSelf(), scaleTo(seconds / 2, 1)));
}

Action* leaveThroughPortal(Direction exitType, float seconds) {
    return together(scaleTo(seconds / 2, kSpeck), moveBy(seconds, cellStep(exitType)));
}

}  // namespace game
