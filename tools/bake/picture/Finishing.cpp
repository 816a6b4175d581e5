/*
 * Changes a layer's pixels in place, one effect after another. Colours are settled first, because
 * the rim tone is averaged from them; then come the effects inside the silhouette, which leave its
 * alpha alone, and then the bands laid beneath it. Each band takes its coverage from the picture
 * as the step before left it, so a lip also follows the outline and a shadow falls from all of
 * them. Shaders see plain colours, while the image between steps is premultiplied.
 */
#include "tools/bake/picture/Finishing.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/picture/Plane.h"

namespace bake {
namespace {

constexpr Color kWhite{1, 1, 1};
// The fourth number is the alpha, which `underlay` multiplies by the coverage.
constexpr Color kShadow{0.16f, 0.04f, 0.24f, 0.38f};
constexpr Color kGlow{1, 0.96f, 0.7f};

float saturate(float value) { return std::clamp(value, 0.0f, 1.0f); }

float luminance(const Color& color) { return 0.3f * color.r + 0.55f * color.g + 0.15f * color.b; }

/// `from` moved towards `to`, keeping its own alpha.
Color toward(const Color& from, const Color& to, float amount) {
    return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount, from.b + (to.b - from.b) * amount,
            from.a};
}

/// A colour in the shade: deeper and richer, never grey.
Color deepened(const Color& c) {
    // Green loses most and blue least, so white becomes (0.83, 0.77, 0.89), and dark levels lose a
    // larger share than bright ones.
    return {c.r * (0.42f + 0.41f * c.r), c.g * (0.27f + 0.5f * c.g), c.b * (0.42f + 0.47f * c.b), c.a};
}

// Divides the alpha out again: a red level of 64 at alpha 128 gives 0.5. The lower limit of 1
// avoids dividing by zero.
Color unpack(std::uint32_t pixel) {
    const auto level = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xFF); };
    const float scale = 1 / std::max(level(24), 1.0f);
    return {level(16) * scale, level(8) * scale, level(0) * scale, level(24) / 255};
}

// Channels are limited to 1 before they are multiplied by the alpha, so none can exceed it, as
// premultiplied pixels require.
std::uint32_t pack(const Color& color) {
    const float alpha = saturate(color.a) * 255;
    const auto level = [alpha](float channel) { return static_cast<std::uint32_t>(saturate(channel) * alpha + 0.5f); };
    return level(1) << 24 | level(color.r) << 16 | level(color.g) << 8 | level(color.b);
}

/// Replaces each visible pixel by `shader(colour, x, y)`.
void shade(Image& image, const auto& shader) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Clear pixels are skipped, so no shader can paint outside the silhouette.
            if (std::uint32_t& pixel = image.at(x, y); pixel != 0) pixel = pack(shader(unpack(pixel), x, y));
        }
    }
}

// Sums premultiplied levels and divides by the summed alpha, so a pixel counts by how much it
// covers. An empty image gives black.
Color averageColor(const Image& image) {
    double sums[4] = {};
    for (const std::uint32_t pixel : image.pixels) {
        for (int i = 0; i < 4; ++i) sums[i] += pixel >> 8 * i & 0xFF;
    }
    const auto mean = [&](int i) { return static_cast<float>(sums[i] / std::max(sums[3], 1.0)); };
    return {mean(2), mean(1), mean(0)};
}

/// Maps the layer's average brightness to the main tone, and what is darker or lighter to the tones on either side.
void tint(Image& image, const Palette& palette) {
    const Color ramp[] = {palette.shade("dark"), palette.rim, palette.main, palette.light, palette.shade("pale")};
    const float middle = luminance(averageColor(image));
    shade(image, [&](const Color& color, int, int) {
        // A pixel of average brightness lands at 2.2, a little above the main tone; one 0.2
        // brighter lands at 3.2, a fifth of the way from light to pale. The upper limit keeps
        // `step + 1` inside the five tones.
        const float place = std::clamp(2.2f + (luminance(color) - middle) * 5, 0.0f, 3.999f);
        const int step = static_cast<int>(place);
        // The outer call moves the whole way; it is there to keep the pixel's own alpha.
        return toward(color, toward(ramp[step], ramp[step + 1], place - static_cast<float>(step)), 1);
    });
}

void recolor(Image& image, const Finish& finish) {
    if (finish.tint) tint(image, *finish.tint);
    if (finish.hue == 0 && finish.grey == 0 && !finish.solid) return;
    // A turn about the grey axis of the colour cube.
    const auto turn = Matrix::turn(finish.hue);
    // The axis (1, 1, 1) has length root 3, hence the divisor. With a cosine of -0.5 and a `sine`
    // of 0.5, a third of a turn, pure red comes out as pure green.
    const auto cosine = static_cast<float>(turn.a), sine = static_cast<float>(turn.b / std::sqrt(3.0));
    shade(image, [&](const Color& c, int, int) {
        const float axis = (c.r + c.g + c.b) * (1 - cosine) / 3, level = luminance(c) * 0.85f + 0.15f;
        const Color turned{axis + c.r * cosine + (c.b - c.g) * sine, axis + c.g * cosine + (c.r - c.b) * sine,
                           axis + c.b * cosine + (c.g - c.r) * sine, c.a};
        const Color greyed = toward(turned, {level, level, level}, finish.grey);
        // The alpha of `solid` is the strength of the mix, not a transparency.
        return finish.solid ? toward(greyed, *finish.solid, finish.solid->a) : greyed;
    });
}

/// Rounds the edge off over `width` pixels and lights the surface that this makes.
void bevel(Image& image, const Plane& distance, float width) {
    Plane heights(image.width, image.height);
    std::ranges::transform(distance.values, heights.values.begin(), [width](float depth) {
        // Height climbs steeply at the edge and levels off `width` pixels in: for a width of 10 it
        // is 0 at the edge, 4.1 at depth 5 and 5.5 from depth 10 on. The limit of -0.6 lets the
        // slope run on outside the edge, where the blur and the differences below still read it.
        const float rest = 1 - std::clamp(depth / width, -0.6f, 1.0f);
        return width * 0.55f * (1 - rest * rest);
    });
    heights = heights.blurred(std::max(0.8f, width * 0.16f));
    shade(image, [&](Color color, int x, int y) {
        const float dx = (heights.sample(x + 1, y) - heights.sample(x - 1, y)) / 2;
        const float dy = (heights.sample(x, y + 1) - heights.sample(x, y - 1)) / 2;
        const float slope = std::sqrt(dx * dx + dy * dy);
        // Positive where the surface rises to the right and downwards, which is along the upper
        // and left edges, the lit ones.
        const float facing = 0.45f * dx + 0.89f * dy;
        const Color own = color;
        // Steepness alone darkens a little; facing away darkens much more, and facing the light
        // cancels the shade.
        color = toward(color, deepened(own), saturate(0.3f * slope * slope - 0.75f * facing));
        color = toward(color, kWhite, saturate(facing) * 0.5f);
        // Light thrown back from below keeps the shaded edge from going dull.
        const float edge = saturate(1.3f - distance.at(x, y) / (width * 0.22f));
        // Mixed from the colour before shading. For a width of 10 this light is full down to 0.7
        // pixels deep and gone at 2.9.
        return toward(color, toward(own, kWhite, 0.35f), edge * saturate(-facing) * 0.6f);
    });
}

/// The reflection of a window: a pale patch inside the upper part of the silhouette that fades downwards.
void shine(Image& image, const Plane& distance, float thickness, float strength) {
    // Measured on the silhouette, since the clear margin around it would displace the patch.
    const PixelRect ink = image.inkBounds();
    const auto width = static_cast<float>(ink.width), height = static_cast<float>(ink.height);
    // The gap to the edge is a fifth of the thickness for thin shapes but grows more slowly for
    // thick ones: 4 at 20, 7.5 at 50.
    const float margin = std::min(thickness * 0.2f, 3 + thickness * 0.09f);
    const float roundness = saturate(2 - width / height), corner = thickness * 0.35f + 0.01f;
    const Plane smooth = distance.blurred(margin * 0.4f);
    shade(image, [&](const Color& color, int x, int y) {
        const float across = static_cast<float>(x - ink.x) / width, down = static_cast<float>(y - ink.y);
        // The patch ends at 0.48 of the height if the shape is at least twice as wide as tall. In
        // a square one the line curves from 0.51 at the left up to 0.15 at the right.
        const float horizon = height * (0.48f - roundness * 0.36f * (across * across - 0.08f));
        const float inside = smooth.at(x, y) - margin, above = horizon - down;
        const float overlap = std::max(corner - std::abs(inside - above), 0.0f);
        // A minimum with a rounded corner: where both distances are equal, the result lies a
        // quarter of `corner` below them.
        const float depth = std::min(inside, above) - overlap * overlap / (4 * corner);
        const float brightness = (0.62f - 0.5f * saturate(down / horizon)) * (1.1f - 0.45f * across);
        return toward(color, kWhite, saturate(saturate(depth * 0.8f + 0.5f) * brightness * strength));
    });
}

/// Sinks the layer into what surrounds it: shade under its upper edge, light along its lower one.
void inset(Image& image, const Plane& cover, float depth) {
    // Pixels under the upper edge are not covered by the copy moved down, and those at the lower
    // edge not by the one moved up; that missing cover is what gets shaded or lit.
    const Plane lit = cover.lowered(depth * 0.7f).blurred(depth * 0.55f);
    const Plane raised = cover.lowered(-depth * 0.3f);
    shade(image, [&](const Color& color, int x, int y) {
        const Color shaded = toward(color, deepened(color), 0.85f * (1 - lit.at(x, y)));
        return toward(shaded, kWhite, 0.35f * (1 - raised.at(x, y)));
    });
}

// Paints the cover in one colour on a new image and puts the old picture on top, which widens the
// silhouette for later steps. Amounts above 1 count as 1.
void underlay(Image& image, const Plane& cover, const Color& color) {
    Image under(image.width, image.height);
    std::ranges::transform(cover.values, under.pixels.begin(), [&](float amount) {
        return pack({color.r, color.g, color.b, color.a * saturate(amount)});
    });
    composite(under, image, 0, 0);
    image = std::move(under);
}

// Turns distance into coverage with an edge one pixel wide: for a size of 3, a point 2.5 outside
// is full, 3 is half and 3.5 is clear.
Plane grown(Plane distance, float size) {
    for (float& value : distance.values) value = saturate(value + size + 0.5f);
    return distance;
}

/// What the silhouette passes over on its way down, to be laid under it.
Plane extruded(const Plane& cover, float depth) {
    Plane swept = cover.lowered(depth);
    // A depth of 6 uses copies 1, 3, 5 and 6 pixels down. Taking the larger cover keeps overlaps
    // from adding up.
    for (float step = 1; step < depth; step += 2) {
        const Plane lower = cover.lowered(step);
        std::ranges::transform(swept.values, lower.values, swept.values.begin(), std::ranges::max);
    }
    // Where the layer's own edge covers as much already, a second coat would make that edge jagged.
    std::ranges::transform(swept.values, cover.values, swept.values.begin(),
                           [](float under, float over) { return (under - over) / std::max(1 - over, 0.01f); });
    // With 0.75 swept and 0.5 covered, 0.5 is left; the layer on top brings the total back to
    // 0.75.
    return swept;
}

void blur(Image& image, float sigma) {
    Image result(image.width, image.height);
    // Alpha must come first, because it limits the other channels to valid premultiplied levels.
    for (const int shift : {24, 16, 8, 0}) {
        Plane channel(image.width, image.height);
        std::ranges::transform(image.pixels, channel.values.begin(),
                               [shift](std::uint32_t pixel) { return static_cast<float>(pixel >> shift & 0xFF); });
        channel = channel.blurred(sigma);
        for (std::size_t i = 0; i < result.pixels.size(); ++i) {
            const float limit = shift == 24 ? 255 : static_cast<float>(result.pixels[i] >> 24);
            result.pixels[i] |= static_cast<std::uint32_t>(std::clamp(channel.values[i] + 0.5f, 0.0f, limit)) << shift;
        }
    }
    image = std::move(result);
}

// One distance map serves all three effects, as bevel and shine keep the alpha. The outline has to
// come last because it changes the silhouette.
void sculpt(Image& image, const Finish& finish, const Color& rim) {
    const Plane distance = Plane::coverage(image).signedDistance();
    const float thickness = std::max(std::ranges::max(distance.values), 1.0f);
    if (finish.bevel > 0) bevel(image, distance, std::min(finish.bevel, thickness * 1.1f));
    if (finish.shine > 0) shine(image, distance, thickness, finish.shine);
    if (finish.outline.size > 0) underlay(image, grown(distance, finish.outline.size), rim);
}

}  // namespace

void applyFinish(Image& image, const Finish& finish) {
    recolor(image, finish);
    // Taken before shading, so highlights and shade do not shift the rim tone.
    const Color rim = finish.outline.color.value_or(Palette::around(averageColor(image)).rim);
    if (finish.inset > 0) inset(image, Plane::coverage(image), finish.inset);
    if (finish.bevel > 0 || finish.shine > 0 || finish.outline.size > 0) sculpt(image, finish, rim);
    if (finish.lip.size > 0) {
        underlay(image, extruded(Plane::coverage(image), finish.lip.size), finish.lip.color.value_or(rim));
    }
    if (finish.glow.size > 0) {
        Plane halo = Plane::coverage(image).blurred(finish.glow.size * 0.38f);
        // A blurred straight edge has about half cover; doubling makes the glow start at full
        // strength there.
        for (float& amount : halo.values) amount *= 2;
        underlay(image, halo, finish.glow.color.value_or(kGlow));
    }
    if (finish.shadow > 0) {
        underlay(image, Plane::coverage(image).lowered(finish.shadow * 0.85f).blurred(finish.shadow * 0.52f), kShadow);
    }
    if (finish.blur > 0) blur(image, finish.blur);
}

}  // namespace bake
