/*
 * Rasterises polygon shapes into a grid of 8-bit coverage values whose first cell lies at the
 * leftmost column and lowest row. Filling goes through FreeType's span renderer, and stroking
 * measures each pixel's distance to the outline. Both write into the same grid without clearing
 * it, so their results combine.
 */
#include "engine/text/Coverage.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace engine {

Coverage::Coverage(int leftmost, int lowest, int columns, int rows)
    : corner(leftmost, lowest), width(columns), height(rows), values(static_cast<size_t>(columns) * rows) {}

void Coverage::fill(const Shape& shape, FT_Library library) {
    std::vector<FT_Vector> points;
    std::vector<std::remove_pointer_t<decltype(FT_Outline::contours)>> ends;
    for (const Contour& contour : shape) {
        for (const Vec2 point : contour) {
            // FreeType counts in 64ths of a pixel: a point 2.5 pixels right of the corner becomes
            // 160.
            points.push_back({std::lround((point.x - corner.x) * 64), std::lround((point.y - corner.y) * 64)});
        }
        // FreeType wants the index of each contour's last point, so contours of 4 and 3 points
        // give 3 and 6.
        ends.emplace_back(points.size() - 1);
    }
    // An outline with more points than FreeType can take leaves the grid as it was.
    if (points.size() > FT_OUTLINE_POINTS_MAX) return;
    // Every point is tagged as on the curve, so the contours are filled as straight-edged
    // polygons.
    std::vector<std::remove_pointer_t<decltype(FT_Outline::tags)>> tags(points.size(), FT_CURVE_TAG_ON);
    FT_Outline outline{.n_contours = static_cast<decltype(FT_Outline::n_contours)>(ends.size()),
                       .n_points = static_cast<decltype(FT_Outline::n_points)>(points.size()),
                       .points = points.data(),
                       .tags = tags.data(),
                       .contours = ends.data()};

    // Adding up lets joined letters meet without a seam.
    const auto addSpans = [](int y, int count, const FT_Span* spans, void* user) {
        auto& self = *static_cast<Coverage*>(user);
        for (const FT_Span& span : std::span(spans, count)) {
            for (uint8_t& value : std::span(&self.values[static_cast<size_t>(y) * self.width + span.x], span.len)) {
                value = static_cast<uint8_t>(std::min(255, value + span.coverage));
            }
        }
    };
    // The clip box keeps spans inside the grid, which addSpans relies on because it does not check
    // its indices.
    FT_Raster_Params params{.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP,
                            .gray_spans = addSpans,
                            .user = this,
                            .clip_box = {0, 0, width, height}};
    FT_Outline_Render(library, &outline, &params);
}

void Coverage::stroke(const Shape& shape, float radius) {
    // Pixels are sampled at their centres, so the outline is shifted to put the first centre at
    // (0, 0).
    const Vec2 firstCentre = corner + Vec2(0.5f, 0.5f);
    for (const Contour& contour : shape) {
        // Starting from the last point closes the loop. A contour must therefore not be empty.
        Vec2 from = contour.back();
        for (const Vec2 to : contour) {
            strokeSegment(from - firstCentre, to - firstCentre, radius);
            from = to;
        }
    }
}

void Coverage::strokeSegment(Vec2 from, Vec2 to, float radius) {
    // The half pixel softens the edge: with radius 2, coverage is full up to distance 1.5, 128 at
    // distance 2 and zero from 2.5.
    const float reach = radius + 0.5f;
    const int left = std::max(0, static_cast<int>(std::ceil(std::min(from.x, to.x) - reach)));
    const int right = std::min(width - 1, static_cast<int>(std::max(from.x, to.x) + reach));
    const int bottom = std::max(0, static_cast<int>(std::ceil(std::min(from.y, to.y) - reach)));
    const int top = std::min(height - 1, static_cast<int>(std::max(from.y, to.y) + reach));
    const Vec2 along = to - from;
    // A dot product with this gives the position along the segment, 0 at from and 1 at to. The
    // lower bound avoids dividing by zero when both ends coincide.
    const Vec2 toFraction = along / std::max(along.dot(along), 1e-6f);

    for (int y = bottom; y <= top; ++y) {
        uint8_t* row = &values[static_cast<size_t>(y) * width];
        for (int x = left; x <= right; ++x) {
            if (row[x] == 255) continue;
            const Vec2 point = Vec2(x, y) - from;
            const float distance = (point - along * std::clamp(point.dot(toFraction), 0.f, 1.f)).length();
            // Taking the larger value instead of the sum keeps the joints, which two segments
            // cover, from growing darker.
            row[x] = std::max(row[x], static_cast<uint8_t>(std::clamp(reach - distance, 0.f, 1.f) * 255 + 0.5f));
        }
    }
}

}  // namespace engine
