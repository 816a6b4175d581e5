/*
 * Filters planes of floats; every operation returns a new plane and leaves its source alone.
 * Blurring runs a box filter down the columns and transposes, twice over, so that one filter
 * serves both directions. The signed distance finds edge points in the coverage, spreads them with
 * one sweep down and one up, and takes the sign from the coverage itself. Outside the plane
 * everything counts as zero, so a shape cut off by the border has an edge there.
 */
#include "tools/bake/picture/Plane.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// Stands for an edge not found yet. An empty plane of 100 x 100 therefore has a signed distance of
// -10000 throughout.
constexpr float kFar = 1e4f;

Plane transposed(const Plane& plane) {
    Plane turned(plane.height, plane.width);
    for (int y = 0; y < plane.height; ++y) {
        for (int x = 0; x < plane.width; ++x) turned.at(y, x) = plane.at(x, y);
    }
    return turned;
}

/// Averages each column over a window whose radius need not be whole.
Plane boxFiltered(const Plane& plane, float radius) {
    const int whole = static_cast<int>(radius);
    // The window holds 2 * whole + 1 full rows and a fractional row at either end, 2 * radius + 1
    // in all. Radius 1.5 gives three full rows and two halves, hence a weight of 1/4.
    const float fraction = radius - static_cast<float>(whole), weight = 1 / (2 * radius + 1);
    const std::vector<float> outside(plane.width);
    const auto row = [&](int y) {
        return y < 0 || y >= plane.height ? outside.data() : &plane.values[static_cast<std::size_t>(y) * plane.width];
    };
    Plane result(plane.width, plane.height);
    std::vector<float> sums(plane.width);
    // Starting above the plane fills the running sums before row 0 is written. Each step adds one
    // row and drops one, so the work per row does not grow with the radius.
    for (int y = -whole; y < plane.height; ++y) {
        const float *entering = row(y + whole), *before = row(y - whole - 1), *after = row(y + whole + 1);
        for (int x = 0; x < plane.width; ++x) {
            sums[x] += entering[x] - before[x];
            if (y >= 0) result.at(x, y) = (sums[x] + fraction * (before[x] + after[x])) * weight;
        }
    }
    return result;
}

/// The nearest point of the edge found so far for a pixel.
struct Nearest {
    float x = kFar, y = kFar, squared = kFar * kFar;
};

/// Gives each pixel that the edge passes the point where it does, judged by its coverage and the slope around it.
std::vector<Nearest> edgePoints(const Plane& cover) {
    std::vector<Nearest> nearest(cover.values.size());
    for (int y = 0; y < cover.height; ++y) {
        for (int x = 0; x < cover.width; ++x) {
            const auto by = [&](int dx, int dy) { return cover.sample(x + dx, y + dy); };
            // Of two neighbours on either side of the edge, the one nearer to half covered knows better where it is.
            const float depth = by(0, 0) - 0.5f;
            const auto knows = [&](int dx, int dy) {
                const float other = by(dx, dy) - 0.5f;
                return (other >= 0) != (depth >= 0) && std::abs(depth) <= std::abs(other);
            };
            if (!knows(-1, 0) && !knows(1, 0) && !knows(0, -1) && !knows(0, 1)) continue;
            const float dx = by(1, -1) + 2 * by(1, 0) + by(1, 1) - by(-1, -1) - 2 * by(-1, 0) - by(-1, 1);
            const float dy = by(-1, 1) + 2 * by(0, 1) + by(1, 1) - by(-1, -1) - 2 * by(0, -1) - by(1, -1);
            // The point lies `depth` pixels away along the slope. Coverage 0.8 between 1 on the
            // left and 0 on the right has depth 0.3 and dx -4, which puts the edge at x + 0.3. The
            // lower limit avoids dividing by zero where the slopes cancel out.
            const float step = depth / std::max(std::hypot(dx, dy), 1e-3f);
            nearest[y * cover.width + x] = {static_cast<float>(x) - dx * step, static_cast<float>(y) - dy * step,
                                            depth * depth};
        }
    }
    return nearest;
}

/// Hands edge points on from neighbour to neighbour, down the plane (`direction` 1) or up (-1).
void sweep(std::vector<Nearest>& nearest, int width, int height, int direction) {
    const auto offer = [&](int x, int y, int fromX, int fromY) {
        if (fromX < 0 || fromY < 0 || fromX >= width || fromY >= height) return;
        const Nearest& offered = nearest[fromY * width + fromX];
        const float dx = offered.x - static_cast<float>(x), dy = offered.y - static_cast<float>(y);
        Nearest& own = nearest[y * width + x];
        // The neighbour's point is measured anew from this pixel, and a tie keeps the pixel's own.
        if (dx * dx + dy * dy < own.squared) own = {offered.x, offered.y, dx * dx + dy * dy};
    };
    // Each row takes offers from the finished row behind it and from the left, then from the right
    // in a second pass. Points from rows ahead arrive only with the opposite sweep, so both
    // directions are needed.
    for (int y = direction > 0 ? 0 : height - 1; y >= 0 && y < height; y += direction) {
        for (int x = 0; x < width; ++x) {
            for (const int dx : {-1, 0, 1}) offer(x, y, x + dx, y - direction);
            offer(x, y, x - 1, y);
        }
        for (int x = width - 1; x >= 0; --x) offer(x, y, x + 1, y);
    }
}

}  // namespace

Plane Plane::coverage(const Image& image) {
    Plane plane(image.width, image.height);
    std::ranges::transform(image.pixels, plane.values.begin(),
                           [](std::uint32_t pixel) { return static_cast<float>(pixel >> 24) / 255; });
    return plane;
}

Plane Plane::blurred(float sigma) const {
    // Three box filters of radius r have the variance r (r + 1).
    const float radius = std::sqrt(sigma * sigma + 0.25f) - 0.5f;
    const auto down = [radius](const Plane& plane) {
        return transposed(boxFiltered(boxFiltered(boxFiltered(plane, radius), radius), radius));
    };
    return down(down(*this));
}

Plane Plane::lowered(float distance) const {
    // Rounding down keeps the fraction from 0 to 1 for upward moves too. A distance of 2.25 mixes
    // 0.75 of the row two above with 0.25 of the row three above.
    const int whole = static_cast<int>(std::floor(distance));
    const float fraction = distance - static_cast<float>(whole);
    Plane result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            result.at(x, y) = sample(x, y - whole) * (1 - fraction) + sample(x, y - whole - 1) * fraction;
        }
    }
    return result;
}

Plane Plane::signedDistance() const {
    std::vector<Nearest> nearest = edgePoints(*this);
    sweep(nearest, width, height, 1);
    sweep(nearest, width, height, -1);
    Plane distance(width, height);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Coverage of exactly one half counts as inside, as it does in edgePoints.
        distance.values[i] = std::copysign(std::sqrt(nearest[i].squared), values[i] - 0.5f);
    }
    return distance;
}

}  // namespace bake
