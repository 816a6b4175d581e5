#pragma once

#include <string>

#include "vantrel2d/ui/VLClipLayer.h"

namespace vantrel2d {

/// What the scrolling and the paging view share: a clipped window, the bound, onto a container that the finger moves.
/// Children are added to, found in and removed from the container.
class VLContainerLayer : public VLClipLayer {
public:
    void enableTouch() { listenToTouches(swallowTouch ? Swallow::Yes : Swallow::No); }
    void disableTouch() { stopListeningToTouches(); }
    void setSwallowTouch(bool swallow);
    bool getSwallowTouch() const { return swallowTouch; }

    /// The visible size, which is the layer's content size.
    virtual void setBoundSize(Size size) = 0;
    Size getBoundSize() const { return getContentSize(); }
    void setContentSize(Size size) override { setBoundSize(size); }

    Node* getContainer() const { return container; }
    /// The container's position.
    Vec2 getContentOffset() const { return container->getPosition(); }
    bool isDragging() const { return dragging; }

    /// Adds a node that does not scroll, in front of or behind the container by its z-order.
    void addChildToBound(Node* node) { adopt(node); }
    void addChildToBound(Node* node, Id z);
    void addChildToBound(Node* node, Id z, Id nodeTag);
    void addChildToBound(Node* node, Id z, const std::string& nodeName);
    void removeChildFromBound(Node* node, bool withCleanUp = true);

protected:
    /// Code that is the same for both directions takes the axis as an argument.
    enum Axis { X, Y };
    static float& along(Axis axis, Vec2& vector) { return axis == X ? vector.x : vector.y; }
    static float along(Axis axis, const Vec2& vector) { return axis == X ? vector.x : vector.y; }
    static float along(Axis axis, Size size) { return axis == X ? size.width : size.height; }

    VLContainerLayer();

    Node& childHost() override { return *container; }
    /// Changes the visible size and nothing else.
    void resizeBound(Size size) { VLClipLayer::setContentSize(size); }
    bool isTouchInside(const Touch& touch) const { return isVisibleInTree() && showsPoint(touch.location); }

    RefPtr<Node> container;
    bool dragging = false;
    Vec2 lastLocation;
    /// The finger's latest move, shortened where the content resists it.
    Vec2 moveDelta;

private:
    bool swallowTouch = true;
};

}  // namespace vantrel2d
