/*
 * Sets up the container and manages the fixed nodes that sit beside it.
 */
#include "vantrel2d/ui/VLContainerLayer.h"

namespace vantrel2d {

VLContainerLayer::VLContainerLayer() : container(make<Node>()) {
    // Adopted by the layer itself, because childHost names the container as the host of ordinary
    // children.
    adopt(container);
    place(Anchor::BottomLeft, {});
    enableTouch();
}

void VLContainerLayer::setSwallowTouch(bool swallow) {
    swallowTouch = swallow;
    // The choice is passed on only when listening starts, so a listening layer has to start again.
    if (isListeningToTouches()) enableTouch();
}

void VLContainerLayer::addChildToBound(Node* node, Id z) {
    if (node) node->setZOrder(z);
    addChildToBound(node);
}

void VLContainerLayer::addChildToBound(Node* node, Id z, Id nodeTag) {
    if (node) node->setTag(nodeTag);
    addChildToBound(node, z);
}

void VLContainerLayer::addChildToBound(Node* node, Id z, const std::string& nodeName) {
    if (node) node->setName(nodeName);
    addChildToBound(node, z);
}

void VLContainerLayer::removeChildFromBound(Node* node, bool withCleanUp) {
    if (node && node->getParent() == this) node->removeFromParent(withCleanUp);
}

}  // namespace vantrel2d
