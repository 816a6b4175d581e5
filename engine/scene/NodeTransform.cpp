/*
 * Builds the affine matrix that places a node in its parent from position, rotation, scale, skew
 * and anchor, and maps points and boxes through it. The setters store their value and mark the
 * cached matrix stale, and getTransform rebuilds it on the next query. World transforms are
 * multiplied up the parent chain on each call, with no cache of their own.
 */
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Scale, then rotation, with no translation.
Affine turnAndScale(Vec2 rotation, Vec2 scale) {
    if (rotation == Vec2{}) return {scale.x, 0, 0, scale.y, 0, 0};
    const float lean = toRadians(rotation.x);
    const float tilt = toRadians(rotation.y);
    // rotation.y turns the scale.x pair and rotation.x the scale.y pair, so unequal angles shear
    // the node.
    return {
        std::cos(tilt) * scale.x, -std::sin(tilt) * scale.x, std::sin(lean) * scale.y, std::cos(lean) * scale.y, 0, 0};
}

}  // namespace

void Node::setPosition(Vec2 point) {
    position = point;
    transformStale = true;
}

void Node::setScale(float x, float y) {
    scale = {x, y};
    transformStale = true;
}

void Node::setRotation(float degrees) { setRotationXY({degrees, degrees}); }

void Node::setRotationXY(Vec2 degrees) {
    rotation = degrees;
    transformStale = true;
}

void Node::setSkew(Vec2 degrees) {
    skew = degrees;
    transformStale = true;
}

void Node::setAnchorPoint(Vec2 fraction) {
    anchor = fraction;
    transformStale = true;
}

void Node::setIgnoreAnchor(bool ignore) {
    anchorIgnored = ignore;
    transformStale = true;
}

void Node::place(Vec2 anchorPoint, Vec2 point) {
    setIgnoreAnchor(false);
    setAnchorPoint(anchorPoint);
    setPosition(point);
}

void Node::setContentSize(Size size) {
    contentSize = size;
    transformStale = true;
}

const Affine& Node::getTransform() const {
    if (!transformStale) return transform;
    transformStale = false;

    transform = turnAndScale(rotation, scale);
    if (skew != Vec2{})
        transform = transform * Affine{1, std::tan(toRadians(skew.y)), std::tan(toRadians(skew.x)), 1, 0, 0};

    const Vec2 pivot = getAnchorInPoints();
    // The matrix has no translation yet, so this finds the one that lands the pivot on position.
    // With scale 2, pivot (50, 50) and position (100, 100) it is (0, 0); with the anchor ignored
    // it is (50, 50).
    const Vec2 origin = (anchorIgnored ? position + pivot : position) - transform.apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Affine Node::getWorldTransform() const {
    return parent ? parent->getWorldTransform() * getTransform() : getTransform();
}

Vec2 Node::toWorld(Vec2 local) const { return getWorldTransform().apply(local); }

// A world transform without an inverse, as a zero scale gives, falls back to the anchor point.
Vec2 Node::toLocal(Vec2 world) const {
    const auto fromWorld = getWorldTransform().inverse();
    return fromWorld ? fromWorld->apply(world) : getAnchorInPoints();
}

Rect Node::getBoundingBox() const { return getTransform().apply(Rect{{}, contentSize}); }

Rect Node::getWorldBoundingBox() const { return getWorldTransform().apply(Rect{{}, contentSize}); }

bool Node::hitTest(Vec2 world) const {
    const auto fromWorld = getWorldTransform().inverse();
    return fromWorld && !contentSize.isEmpty() && Rect{{}, contentSize}.contains(fromWorld->apply(world));
}

}  // namespace engine
