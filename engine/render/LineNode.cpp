/*
 * Draws each line as three strips side by side, a solid core between two that fade to transparent,
 * computed in world space so that the fade keeps its width when the node is scaled.
 */
#include "engine/render/LineNode.h"

#include <array>

#include "engine/render/Renderer.h"

namespace engine {

void LineNode::draw(Renderer& renderer, const Affine& world) {
    const Paint paint = paintWith(nullptr);
    // The root of the area scale: doubling both axes gives 2.
    const float scale = std::sqrt(std::abs(world.a * world.d - world.b * world.c));
    // Each side fades out over one pixel.
    const float fringe = 1 / renderer.getPixelsPerPoint();
    // Width 3 at scale 1 with fringe 1 gives the offsets -2, -1, 1 and 2, half opaque at 1.5. A
    // line thinner than the fringe is left with just the two fades.
    const float core = std::max(0.f, lineWidth * scale - fringe) / 2;
    const std::array offsets{-core - fringe, -core, core, core + fringe};

    for (const Line& line : lines) {
        const Vec2 from = world.apply(line.from);
        const Vec2 to = world.apply(line.to);
        const Vec2 side = (to - from).normalized().perpendicular();
        const Color solid = vertexColor(line.color * paint.color, paint.blend);
        const std::array colors{kTransparent, solid, solid, kTransparent};
        const auto corner = [&](Vec2 end, int edge) { return Vertex{end + side * offsets[edge], {}, colors[edge]}; };
        for (int edge = 0; edge < 3; ++edge) {
            renderer.drawQuad(paint,
                              {corner(from, edge), corner(to, edge), corner(to, edge + 1), corner(from, edge + 1)});
        }
    }
}

}  // namespace engine
