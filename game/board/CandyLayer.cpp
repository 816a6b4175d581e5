/*
 * Prepares the pieces of the board layer once the base layer has made their sprites. Both init and
 * reinitLayer end up in arrangePieces, which gives the sprites their drawing order, callbacks and
 * cells and then draws the links between them. The nodes for links and for clipping are made when
 * first needed and kept in the layer's state, so a rebuild has to reset that state before the
 * sprites are replaced. The refresh methods empty their node or replace its stencil, and so can be
 * called repeatedly.
 */
#include "game/board/CandyLayer.h"

#include <algorithm>

#include "engine/render/Clips.h"
#include "engine/render/Sprite.h"
#include "game/board/GameController.h"
#include "game/config/CellShapes.h"
#include "game/data/level/TileData.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/obstacles/HABalloonSprite.h"
#include "game/elements/obstacles/TieSprite.h"
#include "game/elements/obstacles/WoolSprite.h"
#include "game/elements/pieces/BlastCandySprite.h"
#include "game/ui/SpriteUtil.h"

namespace game {

namespace {

// Wrapped pieces, specials and wool are settled before this table is searched. A kind that is not
// listed is drawn as an ordinary piece.
constexpr std::pair<ElementType, BoardZ> kZOfKind[] = {
    {ElementType::Hat, BoardZ::Hat},
    {ElementType::Nut, BoardZ::Nut},
    {ElementType::Tie, BoardZ::Tie},
    {ElementType::Balloon, BoardZ::Balloon},
    {ElementType::HABalloon, BoardZ::Balloon},
    {ElementType::Umbrella, BoardZ::WoolBall},
    {ElementType::Lamps, BoardZ::WoolBall},
    {ElementType::Crystal, BoardZ::Crystal},
    {ElementType::Vacuums, BoardZ::Vacuums},
    {ElementType::Laser, BoardZ::Laser},
    {ElementType::BlastCandy, BoardZ::BlastCandy},
    {ElementType::Bottle, BoardZ::Bottle},
    {ElementType::Compass, BoardZ::Compass},
    {ElementType::Globe, BoardZ::Globe},
    {ElementType::MatchaBottle, BoardZ::MatchaBottle},
    {ElementType::Puzzle, BoardZ::Puzzle},
    {ElementType::PuzzlePiece, BoardZ::Puzzle},
    {ElementType::Drink, BoardZ::Drink},
    {ElementType::Toaster, BoardZ::Toaster},
    {ElementType::GiftBox, BoardZ::GiftBox},
    {ElementType::MaltoseBox, BoardZ::MaltoseBox},
    {ElementType::Dynamite, BoardZ::Dynamite},
};

BoardZ zOfSpecial(EffectType type) {
    switch (type) {
        case EffectType::RowStripe:
        case EffectType::ColumnStripe: return BoardZ::Stripe;
        case EffectType::Bomb: return BoardZ::Bomb;
        case EffectType::Missile: return BoardZ::Missile;
        case EffectType::SameColor: return BoardZ::SameColor;
        default: return BoardZ::Piece;
    }
}

/// The cells of an element that covers several, its own first; none for any other.
std::vector<Cell> cellsSpannedBy(const ElementData& element) {
    // Lamps bring their own list of cells, while the three block kinds below cover two by two from
    // their own cell.
    if (const auto* lamps = elementCast<LampsData>(&element)) return lamps->getOccupiedTiles();
    const bool isBlock = element.is<GiftBoxData>() || element.is<MaltoseBoxData>() || element.is<DynamiteData>();
    return isBlock ? rectangleCells(element.getCell(), 2, 2) : std::vector<Cell>{};
}

/// The cells just outside the board's flow through which pieces are seen to come and go at this tile.
std::vector<Cell> cellsToMaskAt(const TileData& tile) {
    std::vector<Cell> cells;
    // A tile can give two cells: the one its pieces come from and, if it leads into a portal, the
    // one they seem to leave towards.
    if (tile.getTileType() == TileType::Entry || tile.getEnterPortalTileData()) {
        cells.push_back(tile.getDirectRepairFrom());
    }
    if (tile.getExitPortalTileData()) cells.push_back(stepFrom(tile.getCell(), tile.getOutDirection()));
    return cells;
}

}  // namespace

// The base comes first, because arrangePieces walks the sprites and the layer data that it sets
// up. If it fails, nothing is arranged.
bool CandyLayer::init(ElementsLayerData* data, Size size) {
    if (!ElementLayer::init(data, size)) return false;
    arrangePieces();
    return true;
}

// The order matters: the selection is dropped while its sprite still exists, the state is emptied,
// and only then does the base replace the sprites.
void CandyLayer::reinitLayer() {
    unselectCurrentElement();
    // Read before refill is reset, which sets the pointer to null.
    const bool hadClipping = refill.enterClippingNode != nullptr;
    // All of these name nodes that are about to go.
    swaps = {};
    refill = {};
    hint = {};
    wool = {};
    links = {};
    clearingSprites.clear();
    recheckSprites.clear();

    ElementLayer::reinitLayer();
    arrangePieces();
    // The old clip is gone, so a new one is made, but only for a board that had one.
    if (hadClipping) refreshClippingNodeForNewElement();
}

// Expects empty link state, because the loop appends each balloon to the list without looking for
// it there. Lamps are collected and moved later, when all z-orders are set and the children are no
// longer being walked.
void CandyLayer::arrangePieces() {
    std::vector<ElementSprite*> lamps;
    for (ElementSprite* sprite : getSprites<ElementSprite>()) {
        sprite->setZOrder(getElementZOrder(sprite));
        bindCallbacks(sprite);
        spanCells(sprite);
        if (auto* balloon = spriteCast<HABalloonSprite>(sprite)) links.haBalloonSprites.emplace_back(balloon);
        if (auto* tie = spriteCast<TieSprite>(sprite)) adoptTie(tie);
        if (auto* blastCandy = spriteCast<BlastCandySprite>(sprite)) showTargetOnBoard(blastCandy);
        if (isOfKind(sprite, ElementType::Lamps)) lamps.push_back(sprite);
    }
    // Has to follow the loop, which fills the list of balloons whose tails are drawn here.
    refreshHABalloonLineSprite();
    refreshWoolLine();

    // Lamps, and then crystals, are drawn after the umbrellas, wool balls and other pieces that share their z-order,
    // each kind in the order of its cells.
    for (ElementSprite* lamp : lamps) drawAfterItsPeers(lamp);
    const ElementsLayerData& layer = *elementsLayerData;
    for (int row = layer.getTileRowBegin(); row < layer.getTileRowEnd(); ++row) {
        for (int col = layer.getTileColBegin(); col < layer.getTileColEnd(); ++col) {
            ElementSprite* sprite = getElementSprite(row, col);
            // The comparison with the sprite's own cell makes sure that it is moved once, at that
            // cell, even if other cells refer to it too.
            if (isOfKind(sprite, ElementType::Crystal) && sprite->getCell() == Cell{row, col})
                drawAfterItsPeers(sprite);
        }
    }
}

// Accepts null and sprites without data, so the content of an empty cell can be passed in
// unchecked.
bool CandyLayer::isOfKind(const ElementSprite* sprite, ElementType kind) {
    return sprite && sprite->getElementData() && sprite->getElementData()->getElementType() == kind;
}

void CandyLayer::drawAfterItsPeers(ElementSprite* sprite) {
    // Its actions go on: it only moves behind the last of its z-order among the children.
    addChild(sprite);
}

// Puts the sprite midway between its first and last cell, so these must lie at opposite ends: for
// a block from (3,4) to (4,5) that is the centre. Each covered cell then refers to the same
// sprite, so a lookup at any of them finds it. One-cell elements keep what the base layer gave
// them.
void CandyLayer::spanCells(ElementSprite* sprite) {
    const std::vector<Cell> cells = cellsSpannedBy(*sprite->getElementData());
    if (cells.empty()) return;
    sprite->setPosition(getTilePos(cells.front()).lerp(getTilePos(cells.back()), 0.5f));
    for (const Cell cell : cells) allElementSprites.set(GameKey::getKey(cell), sprite);
}

void CandyLayer::adoptTie(TieSprite* tie) {
    if (!links.tieLineNode) links.tieLineNode = addLinkNode();
    const auto hasTie = [&](const TieLineData* line) { return line->isBelongThisLine(tie->getRow(), tie->getCol()); };
    // Ties on one line share a single record: the first tie creates it, and the others find
    // themselves in it and add nothing.
    if (std::ranges::none_of(links.tieLineDatas, hasTie)) {
        links.tieLineDatas.emplace_back(TieLineData::create(tie->getData(), elementsLayerData));
    }
    for (Sprite* line : tie->getAllLineSprites()) {
        // Worked out while the line is still in the tie's container, since its position is
        // relative to that. The result is in this layer's coordinates and fits the link node
        // because that node stays at the layer's origin.
        const Vec2 point = toLocal(tie->getContainer()->toWorld(line->getPosition()));
        line->removeFromParent(false);
        links.tieLineNode->addChildAt(line, point);
    }
}

// The node is left at its default position, so its children can be placed by the layer's own
// coordinates. Cascading makes an opacity set on it reach the links.
Node* CandyLayer::addLinkNode() {
    Node* node = addChild(make<Node>(), BoardZ::Links);
    node->setCascadeOpacity(true);
    return node;
}

// The first rule that fits wins: a wrapped special gets Wrapped and not the z-order of its effect.
// A missing sprite or one without data counts as an ordinary piece.
BoardZ CandyLayer::getElementZOrder(ElementSprite* sprite) {
    const ElementData* element = sprite ? sprite->getElementData() : nullptr;
    if (!element) return BoardZ::Piece;
    if (element->isWrapped()) return BoardZ::Wrapped;
    if (const auto* special = elementCast<EffectData>(element)) return zOfSpecial(special->getEffectType());
    // Wool that is an end is drawn lower, level with the balloons.
    if (const auto* yarn = elementCast<WoolData>(element)) return yarn->getIsEnd() ? BoardZ::Balloon : BoardZ::WoolBall;
    for (const auto& [kind, z] : kZOfKind) {
        if (kind == element->getElementType()) return z;
    }
    return BoardZ::Piece;
}

// Makes the clip on the first call and gives it a new stencil on each one. As it is inverted,
// whatever lies over a stencil cell is cut away, so a piece shows only as far as it has come onto
// the board.
void CandyLayer::refreshClippingNodeForNewElement() {
    if (!refill.enterClippingNode) {
        auto* clip = addChild(make<StencilClip>(), BoardZ::Entering);
        clip->setInverted(true);
        clip->setCascadeOpacity(true);
        // Starts hidden, and this method does not show it.
        clip->setVisible(false);
        refill.enterClippingNode = clip;
    }
    // Each window has entry tiles of its own, and those of the last one may lie inside it.
    auto* stencil = make<Node>();
    elementsLayerData->forEachCurCell([&](int row, int col) {
        const TileData* tile = rules().getTileData(row, col);
        // Positions in the window without a tile have nothing to mask.
        if (!tile) return;
        for (const Cell cell : cellsToMaskAt(*tile)) {
            stencil->addChildAt(frameSprite("TileBgLayer/1.png"), getTilePos(cell));
        }
    });
    refill.enterClippingNode->setStencil(stencil);
}

// Removes all tails and draws them anew from the balloon list, so it can be called after any
// change without leaving doubles.
void CandyLayer::refreshHABalloonLineSprite() {
    if (!links.haBalloonTailNode) links.haBalloonTailNode = addLinkNode();
    links.haBalloonTailNode->removeAllChildren();
    for (const HABalloonSprite* balloon : links.haBalloonSprites) {
        for (const ElementData* laced : balloon->getData()->getAllLineElements()) {
            const auto [row, col] = laced->getCell();
            // A tail is centred halfway between the two cells and then shifted by the balloon's
            // offset for that cell: with centres at x 100 and 180, it starts from 140.
            const Vec2 midway = getTilePos(row, col).lerp(getTilePos(balloon->getCell()), 0.5f);
            Sprite* tail = links.haBalloonTailNode->addChildAt(frameSprite("GameElement/HABalloon/tail.png"),
                                                               midway + balloon->getLaceLocationOffset(row, col));
            tail->setFlippedX(balloon->getLaceFlipX(row, col));
            tail->setRotation(balloon->getLaceRotation(row, col));
        }
    }
}

// Old lines go first, and then each wool sprite on the layer has its line drawn again, so repeated
// calls do not pile lines up.
void CandyLayer::refreshWoolLine() {
    if (!wool.woolLineNode) wool.woolLineNode = addLinkNode();
    wool.woolLineNode->removeAllChildren();
    for (WoolSprite* ball : getSprites<WoolSprite>()) refreshOneWoolLine(ball, false);
}

}  // namespace game
