/*
 * Shows a share of a sprite by cutting its picture into convex polygons, and animates that share.
 * `draw` has the shape made in fractions of the picture, by sectorOf or barOf, and only then maps
 * each corner to the world and to the texture. The actions at the end just call setPercentage on
 * their target as they progress.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

using Polygon = std::vector<Vec2>;

Polygon cornersOf(const Rect& box) {
    return {box.origin, {box.maxX(), box.minY()}, {box.maxX(), box.maxY()}, {box.minX(), box.maxY()}};
}

/// The part of a convex polygon that lies to the left of a line.
Polygon keepLeftOf(const Polygon& polygon, Vec2 point, Vec2 direction) {
    // Walks the edges, keeping corners on the left or on the line and adding a point where an edge
    // crosses. Sides of 3 and -1 cross at 3 / (3 + 1), three quarters along. A corner on the line
    // makes the product 0 and is not added twice.
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromSide = direction.cross(from - point);
        const float toSide = direction.cross(to - point);
        if (fromSide >= 0) kept.push_back(from);
        if (fromSide * toSide < 0) kept.push_back(from.lerp(to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

/// A sector of a box as two convex pieces, each of half a turn at most. Angles are taken in fractions of the size, so
/// that an oblong picture is swept like the ellipse in it.
std::vector<Polygon> sectorOf(const Rect& box, Vec2 hub, Vec2 twelve, float share, bool anticlockwise) {
    // Clockwise, `up` points to six, so that its left is the right half. At share 0.25 `-hand`
    // then points to three, and what lies left of that is the upper right quarter. Beyond 0.5 the
    // first half is whole and the same cut is made in the other.
    const float sense = anticlockwise ? 1 : -1;
    const Vec2 up = twelve * sense;
    const Vec2 hand = up.rotated(sense * share * 2 * kPi);
    const Polygon firstHalf = keepLeftOf(cornersOf(box), hub, up);
    if (share <= 0.5f) return {keepLeftOf(firstHalf, hub, -hand)};
    return {firstHalf, keepLeftOf(keepLeftOf(cornersOf(box), hub, -up), hub, -hand)};
}

Rect barOf(Vec2 midpoint, Vec2 changeRate, float share) {
    const Size size(std::lerp(1.f, share, changeRate.x), std::lerp(1.f, share, changeRate.y));
    // Centres the bar on the midpoint, then pushes it back inside. At length 0.4 a midpoint of 0
    // starts it at 0, 0.5 at 0.3 and 1 at 0.6.
    const auto start = [](float middle, float length) {
        return std::max(0.f, std::min(middle - length / 2, 1 - length));
    };
    return {{start(midpoint.x, size.width), start(midpoint.y, size.height)}, size};
}

class ProgressChange : public Action {
public:
    ProgressChange(float seconds, std::optional<float> first, float last) : Action(seconds), given(first), to(last) {}

private:
    // The starting value is read now and not at creation, so the action goes on from what is
    // shown. On a target of another type it does nothing.
    void onStart() override {
        timer = dynamic_cast<ProgressTimer*>(getTarget());
        if (timer) from = given.value_or(timer->getPercentage());
    }
    void update(float progress) override {
        if (timer) timer->setPercentage(std::lerp(from, to, progress));
    }

    ProgressTimer* timer = nullptr;
    std::optional<float> given;
    float from = 0;
    float to;
};

}  // namespace

void ProgressTimer::setBar(Vec2 from, Vec2 changeRate) {
    type = ProgressType::Bar;
    midpoint = from;
    barChangeRate = changeRate;
}

// NaN fails the comparison and becomes 0.
void ProgressTimer::setPercentage(float value) { percentage = value > 0 ? std::min(value, 100.f) : 0; }

void ProgressTimer::draw(Renderer& renderer, const Affine& world) {
    if (percentage == 100) return Sprite::draw(renderer, world);
    const SpriteFrame* picture = getFrame();
    if (!picture || percentage == 0) return;

    const float share = percentage / 100;
    const Rect& kept = picture->getKeptPart();
    // The pieces are cut in the picture's own terms, where a flip has to be undone to leave the sweep as it is.
    const Vec2 hub(isFlippedX() ? 1 - midpoint.x : midpoint.x, isFlippedY() ? 1 - midpoint.y : midpoint.y);
    const Vec2 twelve(0, isFlippedY() ? -1 : 1);
    // One flip reverses the sense of the sweep, two cancel out.
    const bool anticlockwise = reversed != (isFlippedX() != isFlippedY());
    // The bar is measured on the whole picture and then cut to the kept part. If that spans 0.2 to
    // 0.8, a bar from the left at 50 percent shows 0.2 to 0.5.
    const auto pieces = type == ProgressType::Radial
                            ? sectorOf(kept, hub, twelve, share, anticlockwise)
                            : std::vector<Polygon>{cornersOf(kept.intersection(barOf(hub, barChangeRate, share)))};
    const Paint paint = paintWith(getTexture());
    const Color tint = vertexColor(paint.color, paint.blend);
    for (const Polygon& piece : pieces) {
        std::vector<Vertex> corners;
        for (const Vec2 point : piece)
            corners.push_back({world.apply(placeOf(point)), picture->texCoordAt(point), tint});
        renderer.drawPolygon(paint, corners);
    }
}

Action* progressTo(float seconds, float percentage) { return make<ProgressChange>(seconds, std::nullopt, percentage); }

Action* progressFromTo(float seconds, float from, float to) { return make<ProgressChange>(seconds, from, to); }

}  // namespace engine
