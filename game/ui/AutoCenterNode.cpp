/*
 * Lays nodes out in a row by adding up widths and gaps, then takes the size of the whole row.
 * makeRow puts the nodes in reading order before it passes them on with equal gaps.
 */
#include "game/ui/AutoCenterNode.h"

#include <algorithm>
#include <cmath>

#include "game/ui/Layout.h"

namespace game {

bool AutoCenterNode::init(const std::vector<Node*>& nodes, const std::vector<int>& gaps) {
    // An empty list fails here too, before any node has been added.
    if (nodes.size() != gaps.size() + 1) return false;
    setCascadeOpacity(true);
    Size row;
    for (const Node* node : nodes) row.height = std::max(row.height, node->getHeight());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Widths 40 and 60 with a gap of 10 give centres at 20 and 80, and a row 110 wide.
        nodes[i]->place(Anchor::Center, {row.width + nodes[i]->getWidth() / 2, row.height / 2});
        addChild(nodes[i]);
        row.width += nodes[i]->getWidth() + (i < gaps.size() ? gaps[i] : 0);
    }
    setContentSize(row);
    return true;
}

AutoCenterNode* makeRow(std::vector<Node*> nodes, float gap) {
    // Without this, size() - 1 below would wrap round to a huge count.
    if (nodes.empty()) return nullptr;
    if (isRightToLeft()) std::ranges::reverse(nodes);
    auto* row = make<AutoCenterNode>(nodes, std::vector(nodes.size() - 1, static_cast<int>(std::lround(gap))));
    row->setAnchorPoint(Anchor::Center);
    return row;
}

}  // namespace game
