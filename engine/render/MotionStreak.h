#pragma once

#include <deque>
#include <string>

#include "engine/render/PaintedNode.h"
#include "engine/render/Texture.h"

namespace engine {

/// A fading ribbon along the way that the node has moved in its parent. The top of the picture lies at the tail, its
/// bottom at the node.
class MotionStreak : public PaintedNode {
public:
    /// A point is laid down whenever the node has moved `minSegment` points (negative: a fifth of the width).
    bool init(float fadeSeconds, float minSegment, float strokeWidth, Color tint, Texture* picture);
    bool init(float fadeSeconds, float minSegment, float strokeWidth, Color tint, const std::string& file);

    /// The most points that the trail holds; at first enough for one on every step.
    void setCapacity(int points) { capacity = points; }
    int getCapacity() const { return capacity; }
    int getPointCount() const { return static_cast<int>(trail.size()); }
    void reset() { trail.clear(); }

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& world) override;

private:
    struct TrailPoint {
        Vec2 position;
        /// From 1 down to 0.
        float life = 1;
    };

    RefPtr<Texture> texture;
    std::deque<TrailPoint> trail;
    float fadeTime = 1;
    float segment = 0;
    float stroke = 0;
    int capacity = 0;
};

}  // namespace engine
