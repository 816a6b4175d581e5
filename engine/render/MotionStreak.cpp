/*
 * Records the node's positions in its parent and draws a ribbon through them. On each update the
 * points age, dead ones leave at the front and the current position may join at the back. Since
 * they age alike, the oldest is always in front. Drawing joins each pair of neighbours with a
 * quad.
 */
#include "engine/render/MotionStreak.h"

#include <algorithm>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

bool MotionStreak::init(float fadeSeconds, float minSegment, float strokeWidth, Color tint, Texture* picture) {
    texture = picture;
    // At least one step, since update divides by it.
    fadeTime = std::max(fadeSeconds, kStepSeconds);
    segment = minSegment < 0 ? strokeWidth / 5 : minSegment;
    stroke = strokeWidth;
    // A fade of 30 steps makes room for 32 points.
    capacity = static_cast<int>(std::lround(fadeTime / kStepSeconds)) + 2;
    setColor(tint);
    scheduleUpdate();
    return picture != nullptr;
}

bool MotionStreak::init(float fadeSeconds, float minSegment, float strokeWidth, Color tint, const std::string& file) {
    return init(fadeSeconds, minSegment, strokeWidth, tint, textures().load(file));
}

void MotionStreak::update(float dt) {
    for (TrailPoint& point : trail) point.life -= dt / fadeTime;
    while (!trail.empty() && trail.front().life <= 0) trail.pop_front();
    // Measured from the last point laid down, so slow movement adds up. A full trail takes no new
    // point until an old one has faded.
    const bool hasMoved = trail.empty() || trail.back().position.distance(getPosition()) > segment;
    if (hasMoved && getPointCount() < capacity) trail.push_back({getPosition()});
}

void MotionStreak::draw(Renderer& renderer, const Affine& world) {
    const auto parentToLocal = getTransform().inverse();
    if (trail.size() < 2 || !parentToLocal) return;
    // Trail positions are in the parent's space, so the node's own transform is taken out of world
    // again. If it has no inverse, as at scale 0, nothing is drawn.
    const Affine parentToWorld = world * *parentToLocal;
    const Paint paint = paintWith(texture);
    const size_t last = trail.size() - 1;

    // The two ends of the cut across the ribbon at a point.
    const auto rungAt = [&](size_t i) {
        // An inner point takes its direction from both neighbours, which smooths bends; an end has
        // just one.
        const Vec2 heading = trail[std::min(i + 1, last)].position - trail[i == 0 ? 0 : i - 1].position;
        const Vec2 side = heading.normalized().perpendicular() * (stroke / 2);
        const auto alpha = static_cast<uint8_t>(paint.color.a * trail[i].life);
        const Color tint = vertexColor(paint.color.withAlpha(alpha), paint.blend);
        const float along = static_cast<float>(i) / last;
        return std::array{Vertex{parentToWorld.apply(trail[i].position + side), {0, along}, tint},
                          Vertex{parentToWorld.apply(trail[i].position - side), {1, along}, tint}};
    };
    auto behind = rungAt(0);
    for (size_t i = 1; i <= last; ++i) {
        const auto ahead = rungAt(i);
        renderer.drawQuad(paint, {behind[0], behind[1], ahead[1], ahead[0]});
        behind = ahead;
    }
}

}  // namespace engine
