#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace game {

/// Nodes side by side, from left to right. It is as large as the row; anchor it in the middle to centre that.
class AutoCenterNode : public Node {
public:
    /// Fails unless there is a node, and one gap between each two.
    bool init(const std::vector<Node*>& nodes, const std::vector<int>& gaps);
};

/// A row with equal gaps that is anchored in its middle and runs in the direction of reading: an icon and its price.
AutoCenterNode* makeRow(std::vector<Node*> nodes, float gap);

}  // namespace game
