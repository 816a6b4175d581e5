/*
 * Turns a laid-out text into textured pieces: glyph shapes are gathered into groups, each group is
 * rasterised into a tile, and the tiles are copied onto one sheet that becomes the texture. Work
 * is done in text pixels, which are points times scale, with y upwards; the rows are flipped once,
 * when colours are written. The pieces come back in points. Pieces keep the order of the tiles,
 * and that order is what puts backs behind faces.
 */
#include "engine/text/TextPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/text/Coverage.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

/// A text that would be larger than this, in pixels, is painted coarser.
constexpr float kLongestSide = 4096;
// Rows of tiles wrap here, but a wider tile still gets a row of its own and widens the sheet.
constexpr int kLetterSheetWidth = 1024;

/// Shapes that are painted together, in pixels.
struct Group {
    int character = -1;
    std::vector<Shape> shapes;
};

/// A painted group, and where its bottom left lies among the text's pixels.
struct Tile {
    int character = -1;
    Vec2 corner;
    Pixels pixels;
};

// Back is shadow and outline, Face is the letter in its own colour, and All has both in one tile.
enum class Layers { Back, Face, All };

/// A premultiplied colour that is built up from the back.
struct Mix {
    std::array<float, 4> channels{};

    // Lays paint over what is there, with channels from 0 to 255. Opaque black at coverage 0.5
    // over opaque white leaves each colour at 127.5 and alpha at 127.5 + 127.5 = 255.
    void cover(Color color, float coverage) {
        const float alpha = coverage * color.a / 255;
        const std::array<float, 4> paint{color.r * alpha, color.g * alpha, color.b * alpha, 255 * alpha};
        for (size_t i = 0; i < channels.size(); ++i) channels[i] = paint[i] + channels[i] * (1 - alpha);
    }
};

// Empty if there is no point at all, as for a blank group, which then gets no tile.
std::optional<Rect> boundsOf(const std::vector<Shape>& shapes) {
    std::optional<Rect> bounds;
    for (const Shape& shape : shapes) {
        for (const Contour& contour : shape) {
            for (const Vec2 point : contour) bounds = bounds.value_or(Rect(point, {})).united({point, {}});
        }
    }
    return bounds;
}

class Painter {
public:
    // The order is kept by reference, so it must outlive the painter.
    explicit Painter(const TextOrder& textOrder) : order(textOrder), ink(order.ink) {
        const Size reach = reachOf(order.layout, order.format, ink).size;
        // A reach of 3000 points at 2 pixels per point would need 6000 pixels, so the scale drops
        // to 4096 / 3000, about 1.37. Everything below uses this scale and not pixelsPerPoint.
        scale = std::min(order.pixelsPerPoint, kLongestSide / std::max(reach.width, reach.height));
        if (ink.outlineColor.a > 0) radius = order.format.outlineWidth * scale;
        // Whole pixels, because compose() finds the shadow by reading the mask at a shifted
        // integer position.
        if (ink.shadowColor.a > 0)
            shadow = {std::round(ink.shadowOffset.x * scale), std::round(ink.shadowOffset.y * scale)};
    }

    std::vector<TextPiece> paint() const {
        const std::vector<Group> groups = gatherGroups();
        std::vector<Tile> tiles;
        const auto addTiles = [&](Layers layers) {
            for (const Group& group : groups) {
                if (const auto bounds = boundsOf(group.shapes)) tiles.push_back(paintTile(group, *bounds, layers));
            }
        };
        // All backs come before the first face, so that no letter's shadow or outline covers its
        // neighbour's face. Without either there is nothing to put behind.
        if (order.separateLetters && (radius > 0 || ink.shadowColor.a > 0)) addTiles(Layers::Back);
        addTiles(order.separateLetters ? Layers::Face : Layers::All);
        return pack(tiles);
    }

private:
    /// The first holds all that belongs to no letter.
    std::vector<Group> gatherGroups() const {
        // This group keeps the character -1. It takes every glyph unless letters are separate, and
        // the underlines in both cases.
        std::vector<Group> groups(1);
        for (const PlacedGlyph& glyph : order.layout.glyphs) {
            // Comparing with the last group is enough, since the layout keeps the glyphs of one
            // character together. Character 0 differs from -1, so the first letter opens a group
            // too.
            if (order.separateLetters && groups.back().character != glyph.character)
                groups.push_back({glyph.character});
            // A baseline on the pixel grid keeps the feet of the letters sharp.
            const Vec2 origin(glyph.origin.x * scale, std::round(glyph.origin.y * scale));
            // Shapes come in ems and are scaled in this copy: at font size 20 and scale 2, a point
            // 0.5 em out lands 20 pixels from the origin.
            Shape& shape = groups.back().shapes.emplace_back(glyph.face->shapeOf(glyph.id));
            for (Contour& contour : shape) {
                for (Vec2& point : contour) point = origin + point * (order.format.fontSize * scale);
            }
        }
        if (!ink.underlined) return groups;
        for (const Rect& rule : order.layout.underlines) {
            const float left = rule.minX() * scale, right = rule.maxX() * scale;
            const float bottom = std::round(rule.minY() * scale);
            // A line that rounds to nothing, say 0.3 pixels high, is still one pixel thick.
            const float top = bottom + std::max(1.f, std::round(rule.size.height * scale));
            groups.front().shapes.push_back({Contour{{left, bottom}, {right, bottom}, {right, top}, {left, top}}});
        }
        return groups;
    }

    Tile paintTile(const Group& group, const Rect& bounds, Layers layers) const {
        // The clear border keeps the edge smooth when the text is turned or scaled.
        const float border = radius + 1.5f;
        // The shadow is the same shape moved, so the union with the moved bounds has room for
        // both.
        const Rect inked = bounds.united({bounds.origin + shadow, bounds.size});
        // Rounded outwards to whole pixels: with a left edge at 10.2 and a radius of 2, the border
        // is 3.5 and the tile starts at 6.
        const int left = static_cast<int>(std::floor(inked.minX() - border));
        const int bottom = static_cast<int>(std::floor(inked.minY() - border));
        // A tile over the limit keeps its left and bottom edges and is cut at the right and the
        // top.
        const int width = std::min(static_cast<int>(std::ceil(inked.maxX() + border)) - left, Pixels::kMaxSide);
        const int height = std::min(static_cast<int>(std::ceil(inked.maxY() + border)) - bottom, Pixels::kMaxSide);

        Coverage face(left, bottom, width, height);
        for (const Shape& shape : group.shapes) face.fill(shape, library.get());
        // The body starts as the face and is thickened only for an outline, so without one the
        // shadow has the shape of the bare letter.
        Coverage body = face;
        if (radius > 0 && layers != Layers::Face) {
            for (const Shape& shape : group.shapes) body.stroke(shape, radius);
        }
        Tile tile{group.character, Vec2(left, bottom), Pixels::blank(width, height, true)};
        compose(tile.pixels, face, body, layers);
        return tile;
    }

    void compose(Pixels& pixels, const Coverage& face, const Coverage& body, Layers layers) const {
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                // With a shadow 3 pixels to the right, pixel 10 is shaded by what the body has at
                // 7.
                const float shade = body.at(x - static_cast<int>(shadow.x), y - static_cast<int>(shadow.y));
                if (shade == 0 && body.at(x, y) == 0) continue;
                Mix mix;
                if (layers != Layers::Face) mix.cover(ink.shadowColor, shade);
                // The outline colour fills the whole body, inside included, and the face then
                // covers the middle.
                if (layers != Layers::Face && radius > 0) mix.cover(ink.outlineColor, body.at(x, y));
                if (layers != Layers::Back) mix.cover(ink.color, face.at(x, y));
                // The masks count rows from the bottom and the pixels from the top, so row 0 goes
                // last. Adding 0.5 before the cast rounds to the nearest value.
                std::ranges::transform(mix.channels, pixels.at(x, pixels.height - 1 - y),
                                       [](float channel) { return static_cast<uint8_t>(channel + 0.5f); });
            }
        }
    }

    /// Lays the tiles out in rows on one texture.
    std::vector<TextPiece> pack(const std::vector<Tile>& tiles) const {
        if (tiles.empty()) return {};
        std::vector<std::pair<int, int>> places;
        int x = 0, y = 0, width = 0, height = 0;
        for (const Tile& tile : tiles) {
            // Tiles 600, 300 and 200 wide: the third would end at 1100, so it starts a new row
            // below the tallest tile so far.
            if (x + tile.pixels.width > kLetterSheetWidth) x = 0, y = height;
            places.emplace_back(x, y);
            x += tile.pixels.width;
            width = std::max(width, x);
            height = std::max(height, y + tile.pixels.height);
        }

        Pixels sheet = Pixels::blank(width, height, true);
        std::vector<TextPiece> pieces;
        for (size_t i = 0; i < tiles.size(); ++i) {
            const auto& [character, corner, pixels] = tiles[i];
            const auto [left, top] = places[i];
            for (int row = 0; row < pixels.height; ++row) {
                std::copy_n(pixels.at(0, row), pixels.width * 4, sheet.at(left, top + row));
            }
            const Rect region(left, top, pixels.width, pixels.height);
            // The box is in points, measured from the text's bottom left, while the part is a
            // fraction of the sheet: pixel 256 of 1024 is 0.25.
            pieces.push_back(
                {.box = {corner / scale, region.size / scale},
                 .part = {region.minX() / width, region.minY() / height, region.maxX() / width, region.maxY() / height},
                 .character = character});
        }
        // The sheet is moved away here, so every tile must have been copied by now.
        const auto texture = makeOwned<Texture>(std::move(sheet));
        for (TextPiece& piece : pieces) piece.texture = texture;
        return pieces;
    }

    // Declared before ink, which is initialised from it.
    const TextOrder& order;
    const TextInk& ink;
    FreeTypeLibrary library = openFreeType();
    /// Pixels per point, and in pixels the outline's width and the shadow's offset.
    float scale = 1;
    float radius = 0;
    Vec2 shadow;
};

}  // namespace

std::vector<TextPiece> paintOutlines(const TextOrder& order) {
    return order.format.fontSize > 0 ? Painter(order).paint() : std::vector<TextPiece>{};
}

}  // namespace engine
