/*
 * Builds the board in one pass over the tile data, giving each tile that is not a hole its sprite,
 * border, belt and gates, then lays one arrow on each belt cell. From then on a scheduled update
 * turns the arrows. An arrow's position follows a straight path through cell centres, and
 * poseArrow swaps that for a point on a quarter circle wherever the belt bends. The layer's size
 * and data must be set before tiles are added, because getTilePos and addEdges read them.
 */
#include "game/level/TilesLayer.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/ConveyorArrowSprite.h"
#include "game/level/BeltShape.h"
#include "game/ui/DirectionToVec2.h"

namespace game {
namespace {

// Negative orders belong to the border pieces of EdgeZ, so the border lies under the tiles. Gates
// lie above arrows, which therefore slip beneath them.
enum class Z { EntryTile = 0, Tile = 1, Belt = 3, Arrow = 4, Gate = 5 };

/// The heading with which a belt comes into a cell from the side; None where it runs straight.
Direction bendEntry(const TilesLayerData& tiles, Cell cell, Direction exit) {
    if (exit == Direction::None) return Direction::None;
    // Of two feeders, the one from below or from the right counts.
    const auto headings = rowStep(exit) == 0 ? std::array{Direction::Up, Direction::Down}
                                             : std::array{Direction::Left, Direction::Right};
    // The order of the array settles the choice: with exit Right and feeders heading both Up and
    // Down, Up is returned.
    for (const Direction heading : headings) {
        if (isFedByBelt(tiles, cell, heading)) return heading;
    }
    return Direction::None;
}

/// An arrow's path runs straight to the centre and straight on; it is drawn on the quarter circle between the edges.
TilesLayer::ArrowPose poseInBend(Vec2 fromCentre, Direction entry, Direction exit) {
    constexpr float kCentreTolerance = 0.5f;
    const float radius = ConstantRes::getTileSize() / 2;
    const Vec2 in = DirectionToVec2::getVec2WithDirection(entry);
    const Vec2 out = DirectionToVec2::getVec2WithDirection(exit);
    const auto legAngle = [&](Vec2 leg) { return 45 * std::min(1.f, std::abs(fromCentre.dot(leg)) / radius); };
    // The turn grows from 0 at the entry edge through 45 at the centre to 90 at the exit edge. On
    // the exit leg the product with `in` is about 0, and the tolerance stops a rounding error
    // there from throwing the arrow back to 45.
    const float turned = fromCentre.dot(in) >= -kCentreTolerance ? 45 + legAngle(out) : 45 - legAngle(in);

    const float clockwise = -in.cross(out);
    // Left to Down turns anticlockwise, so from 180 the rotation falls to 90.
    const float entryRotation = entry == Direction::Left && exit == Direction::Down ? 180 : beltRotation(entry);
    const float angle = toRadians(turned);
    // The circle's centre is the cell corner between the two edges. Turned by 0 this gives -in *
    // radius, by 90 it gives out * radius. At 45 and a radius of 40, the arrow stands about 11.7
    // off the centre along both `out` and `-in`.
    const Vec2 onArc = ((out - in) - out * std::cos(angle) + in * std::sin(angle)) * radius;
    return {entryRotation + clockwise * turned, onArc - fromCentre};
}

}  // namespace

TilesLayer::TilesLayer() = default;

TilesLayer::~TilesLayer() = default;

bool TilesLayer::init(TilesLayerData* data, Size size) {
    if (!data) return false;
    tilesLayerData = data;
    setContentSize(size);

    for (auto [key, tile] : data->getAllTileDataDic()) {
        if (tile->isHole()) continue;
        const Vec2 centre = getTilePos(tile->getRow(), tile->getCol());
        auto* sprite = addChildAt(make<TileSprite>(tile, data), centre,
                                  tile->getTileType() == TileType::Entry ? Z::EntryTile : Z::Tile);
        sprite->addEdges(this);
        addChildAt(sprite->getConveyorSprite(), centre, Z::Belt);
        for (Sprite* gate : {sprite->getPortalConveyInSprite(), sprite->getPortalConveyOutSprite()}) {
            // A gate's position is given in its tile's space, but it becomes a child of this
            // layer, hence the transform.
            if (gate) addChildAt(gate, sprite->getTransform().apply(gate->getPosition()), Z::Gate);
        }
        allTileSprite.set(key, sprite);
    }
    addConveyorArrows();
    return true;
}

TileSprite* TilesLayer::getTileSprite(int row, int col) const { return allTileSprite.get(GameKey::getKey(row, col)); }

Vec2 TilesLayer::getTilePos(int row, int col) const {
    const float tile = ConstantRes::getTileSize();
    return {(static_cast<float>(col) + 0.5f) * tile, getHeight() - (static_cast<float>(row) + 0.5f) * tile};
}

void TilesLayer::addConveyorArrows() {
    for (const auto& belt : tilesLayerData->getAllConveyorData()) {
        for (const auto& pos : belt->getAllPos()) {
            auto* arrow = addChild(make<ConveyorArrowSprite>(), Z::Arrow);
            if (!arrow) continue;
            arrow->place(Anchor::Center, getTilePos(pos->getRow(), pos->getCol()));
            arrow->moveAlongConveyor(pos->getRow(), pos->getCol(), belt, this);
            poseArrow(*arrow);
            conveyorArrows.push_back(arrow);
        }
    }
    if (!conveyorArrows.empty()) schedule("arrows", [this] { updateConveyArrowRotation(); });
}

void TilesLayer::updateConveyArrowRotation() {
    const auto turn = [](ConveyorArrowSprite* arrow, Direction direction) {
        if (arrow && direction != Direction::None) arrow->setRotation(beltRotation(direction));
    };
    for (ConveyorArrowSprite* arrow : conveyorArrows) {
        if (arrow->getIsTranfer()) {
            turn(arrow->getMirrorSprite(), arrow->getConveyorEnterType());
            turn(arrow, arrow->getConveyorExitType());
        } else {
            poseArrow(*arrow);
        }
    }
}

void TilesLayer::poseArrow(ConveyorArrowSprite& arrow) const {
    // The position still holds the offset of the last pose. Unless that is taken off first, the
    // offsets would add up from update to update.
    const Vec2 onPath = arrow.getPosition() - arrow.getOffsetForRound();
    const ArrowPose pose = getConveyorArrowRotation(onPath);
    arrow.setRotation(pose.rotation);
    arrow.setOffsetForRound(pose.offset);
    arrow.setPosition(onPath + pose.offset);
}

TilesLayer::ArrowPose TilesLayer::getConveyorArrowRotation(Vec2 point) const {
    const float size = ConstantRes::getTileSize();
    // Undoes getTilePos, with rows counted from the top: at height 720 and tile size 80, y = 680
    // gives 0.5 and so row 0.
    const Cell cell{static_cast<int>((getHeight() - point.y) / size), static_cast<int>(point.x / size)};
    const TileData* tile = tilesLayerData->getTileData(cell.row, cell.col);
    if (!tile) return {};

    const Direction exit = directionOf(tile->getConveyType());
    const Direction entry = bendEntry(*tilesLayerData, cell, exit);
    if (entry == Direction::None) return {beltRotation(exit), {}};
    return poseInBend(point - getTilePos(cell.row, cell.col), entry, exit);
}

}  // namespace game
