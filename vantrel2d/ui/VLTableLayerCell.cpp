#include "vantrel2d/ui/VLTableLayerCell.h"

#include "engine/action/Actions.h"

namespace vantrel2d {

bool VLTableLayerCell::init(const std::string& identifier) {
    reuseIdentifier = identifier;
    return true;
}

void VLTableLayerCell::setSelected(bool value, bool animated) {
    selected = value;
    if (!selectedBackground) return;
    const int target = selected ? selectedOpacity : 0;
    selectedBackground->stopAllActions();
    if (animated)
        selectedBackground->runAction(fadeTo(0.5f, target));
    else
        selectedBackground->setOpacity(target);
}

void VLTableLayerCell::setSelectedBGNode(Node* node) {
    if (node == selectedBackground) return;
    removeChild(selectedBackground);
    selectedBackground = node;
    if (!node) return;
    node->place(Anchor::BottomLeft, {});
    selectedOpacity = node->getOpacity();
    if (!selected) node->setOpacity(0);
    addChild(node, -1);
}

void VLTableLayerCell::setContentSize(Size size) {
    Node::setContentSize(size);
    if (selectedBackground) selectedBackground->setContentSize(size);
}

}  // namespace vantrel2d
