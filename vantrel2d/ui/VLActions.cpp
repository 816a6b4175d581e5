/*
 * Moves a node along one axis without undoing what other actions do to it, and builds the stock
 * scale animations from engine actions.
 */
#include "vantrel2d/ui/VLActions.h"

#include <cmath>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace vantrel2d {

template <float Vec2::*Axis>
void VLMoveOnAxis<Axis>::onStart() {
    origin = previous = getTarget()->getPosition().*Axis;
    shift = 0;
}

template <float Vec2::*Axis>
void VLMoveOnAxis<Axis>::update(float progress) {
    Vec2 position = getTarget()->getPosition();
    // Whatever moved the node since the last update is kept in the shift: a node left at 10 and
    // found at 13 carries those 3 units to the end of the move.
    shift += position.*Axis - previous;
    previous = position.*Axis = std::lerp(origin, end, progress) + shift;
    getTarget()->setPosition(position);
}

template class VLMoveOnAxis<&Vec2::x>;
template class VLMoveOnAxis<&Vec2::y>;

Action* VLActionCommon::scaleUp(float scale) {
    return sequence(easeSineOut(scaleTo(0.2f, 1.1f * scale)), easeSineIn(scaleTo(0.2f, scale)));
}

Action* VLActionCommon::popUp(float scale) {
    return sequence(scaleTo(0.2f, 1.1f * scale), scaleTo(0.15f, 0.9f * scale), scaleTo(0.15f, scale));
}

Action* VLActionCommon::buttonStandby() {
    return repeatForever(easeSineOut(sequence(scaleTo(1.35f, 0.95f, 1.05f), scaleTo(1, 1))));
}

}  // namespace vantrel2d
