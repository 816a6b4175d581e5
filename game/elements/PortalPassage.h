#pragma once

#include "engine/core/Geometry.h"
#include "game/Prelude.h"
#include "game/config/Direction.h"

namespace engine {
class Action;
class Node;
}  // namespace engine

namespace game {

// How something on a belt passes a portal: it shrinks away in the first half, and its mirror grows in the second.

/// The step from the middle of a cell to the middle of its neighbour.
Vec2 cellStep(Direction direction);

/// Puts the mirror beside the traveller, one cell before the target, and sends it there.
void sendMirrorIn(Node& mirror, const Node& traveller, Vec2 target, Direction enterType, float seconds);

/// The traveller's own way out.
Action* leaveThroughPortal(Direction exitType, float seconds);

}  // namespace game
