// The border of the board, of which each cell adds the pieces along its own sides.

#include <algorithm>

#include "game/data/level/TilesLayerData.h"
#include "game/level/TileSprite.h"
#include "game/level/TilesLayer.h"
#include "game/ui/DirectionToVec2.h"
#include "game/ui/SpriteUtil.h"

namespace game {
namespace {

/// Each picture has a z-order to itself, and so one draw call.
enum class EdgeZ { ShortLine = -6, EvenInnerCorner = -5, OddInnerCorner = -4, MidLine = -3, OuterCorner = -2, LongLine = -1 };

/// A side of a cell, with the directions of its two ends.
struct Side {
    Direction outwards;
    Direction ends[2];
    float rotation;
};
constexpr Side kSides[] = {
    {Direction::Up, {Direction::Left, Direction::Right}, 0},
    {Direction::Down, {Direction::Left, Direction::Right}, 180},
    {Direction::Left, {Direction::Up, Direction::Down}, -90},
    {Direction::Right, {Direction::Up, Direction::Down}, 90},
};

/// One end of one side.
struct Corner {
    Direction outwards;
    Direction end;
    float rotation;
};
constexpr Corner kOuterCorners[] = {
    {Direction::Up, Direction::Left, 90},
    {Direction::Up, Direction::Right, 180},
    {Direction::Down, Direction::Left, 0},
    {Direction::Down, Direction::Right, -90},
};
/// Those at the lower ends of a cell's sides belong to the cells of the next row.
constexpr Corner kInnerCorners[] = {
    {Direction::Up, Direction::Left, 0},
    {Direction::Up, Direction::Right, -90},
    {Direction::Left, Direction::Up, -180},
    {Direction::Right, Direction::Up, 90},
};

Vec2 vectorOf(Direction direction) { return DirectionToVec2::getVec2WithDirection(direction); }

class EdgeBuilder {
public:
    EdgeBuilder(TilesLayer& tiles, Cell place, float tileSize) : layer(tiles), cell(place), half(tileSize / 2) {}

    void addLine(const Side& side) const {
        if (!isEmpty(side.outwards)) return;
        const bool firstOpen = isEmpty(side.outwards, side.ends[0]);
        const bool secondOpen = isEmpty(side.outwards, side.ends[1]);
        Sprite* line = firstOpen && secondOpen   ? add("line_long", EdgeZ::LongLine, side.rotation)
                       : firstOpen || secondOpen ? add("line_mid", EdgeZ::MidLine, side.rotation)
                                                 : add("line_short", EdgeZ::ShortLine, side.rotation);
        // An end that is not open leaves room for an inner corner, which is twice as large as the line is thick.
        const float corner = 2 * line->getHeight();
        const float length = 2 * half - (firstOpen ? 0 : corner) - (secondOpen ? 0 : corner);
        line->setContentSize({length, line->getHeight()});
        const Vec2 shift = firstOpen == secondOpen ? Vec2() : vectorOf(side.ends[firstOpen ? 0 : 1]) * (corner / 2);
        put(line, vectorOf(side.outwards) * (half + line->getHeight() / 2) + shift);
    }

    /// At each end of a side; so each corner is laid twice, once by either side that meets there.
    void addOuterCorners(const Side& side) const {
        for (Direction end : side.ends) {
            const auto* corner = std::ranges::find_if(kOuterCorners, [&](const Corner& each) {
                return (each.outwards == side.outwards && each.end == end) ||
                       (each.outwards == end && each.end == side.outwards);
            });
            addOuterCorner(*corner);
        }
    }

    void addOuterCorner(const Corner& corner) const {
        if (!isEmpty(corner.outwards) || !isEmpty(corner.end) || !isEmpty(corner.outwards, corner.end)) return;
        Sprite* piece = add("corner_out", EdgeZ::OuterCorner, corner.rotation);
        put(piece, (vectorOf(corner.outwards) + vectorOf(corner.end)) * (half + piece->getWidth() / 2));
    }

    void addInnerCorner(const Corner& corner) const {
        if (!isEmpty(corner.outwards) || isEmpty(corner.outwards, corner.end)) return;
        Sprite* piece = (cell.row + cell.col) % 2 == 0 ? add("corner_in_2", EdgeZ::EvenInnerCorner, corner.rotation)
                                                       : add("corner_in_1", EdgeZ::OddInnerCorner, corner.rotation);
        const float reach = piece->getWidth() / 2;
        put(piece, vectorOf(corner.outwards) * (half + reach) + vectorOf(corner.end) * (half - reach));
    }

private:
    bool isEmpty(Direction first, Direction second = Direction::None) const {
        const Cell other = stepFrom(stepFrom(cell, first), second);
        return !layer.getTilesLayerData()->getPlayableTile(other.row, other.col);
    }

    Sprite* add(const std::string& picture, EdgeZ z, float rotation) const {
        Sprite* piece = layer.addChild(SpriteUtil::create("GameLayer/" + picture + ".pvr.z"), z);
        piece->setRotation(rotation);
        return piece;
    }

    void put(Sprite* piece, Vec2 fromCentre) const {
        piece->setPosition(layer.getTilePos(cell.row, cell.col) + fromCentre);
    }

    TilesLayer& layer;
    Cell cell;
    float half;
};

}  // namespace

void TileSprite::addEdges(TilesLayer* layer) const {
    const EdgeBuilder builder(*layer, tileData->getCell(), getWidth());
    for (const Side& side : kSides) {
        builder.addLine(side);
        builder.addOuterCorners(side);
    }
    for (const Corner& corner : kInnerCorners) builder.addInnerCorner(corner);
}

}  // namespace game
