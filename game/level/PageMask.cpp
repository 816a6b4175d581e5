/*
 * Draws four textured quads, one along each edge, that go from opaque outside to transparent
 * inside. Texture coordinates come from where a point lies in the picture, so the frame lines up
 * with the same background behind it.
 */
#include "game/level/PageMask.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace game {

PageMask::PageMask(Size size, float feather, Texture* background, const Rect& picture)
    : texture(background), pictureRect(picture), featherWidth(feather) {
    setContentSize(size);
}

PageMask::~PageMask() = default;

void PageMask::draw(Renderer& renderer, const Affine& world) {
    // An empty picture would make the divisions below divide by zero.
    if (!texture || pictureRect.size.isEmpty()) return;
    const auto vertex = [&](Vec2 point, Color color) {
        const float u = (point.x - pictureRect.minX()) / pictureRect.size.width;
        // The v of the texture runs down from the top while y grows upwards, so it is measured
        // from maxY.
        const float v = (pictureRect.maxY() - point.y) / pictureRect.size.height;
        return Vertex{world.apply(point), {std::clamp(u, 0.f, 1.f), std::clamp(v, 0.f, 1.f)}, color};
    };
    const Vec2 corners[] = {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopRight, Anchor::TopLeft};
    // A mask of 100 by 80 with a feather of 10 has its inner corners between (10, 10) and (90,
    // 70).
    const Size inside = getContentSize() - Size(2 * featherWidth, 2 * featherWidth);
    const auto outer = [&](Vec2 corner) { return vertex(getContentSize().at(corner.x, corner.y), kWhite); };
    const auto inner = [&](Vec2 corner) {
        return vertex(Vec2(featherWidth, featherWidth) + inside.at(corner.x, corner.y), kTransparent);
    };
    for (int side = 0; side < 4; ++side) {
        const Vec2 from = corners[side];
        const Vec2 to = corners[(side + 1) % 4];
        renderer.drawQuad({.texture = texture}, Quad{outer(from), outer(to), inner(to), inner(from)});
    }
}

}  // namespace game
