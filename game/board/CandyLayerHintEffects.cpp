// How a move is shown: to an idle player, and in a tutorial.

#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "game/board/CandyLayer.h"
#include "game/board/HintResult.h"
#include "game/config/CellShapes.h"
#include "game/config/GuideCfg.h"
#include "game/elements/GameAnimationCache.h"
#include "game/elements/MoveableSprite.h"

namespace game {

namespace {

constexpr float kLeftOutlineSeconds = 10;

Direction directionTowards(Cell from, Cell to) {
    // The row is compared first, so this suits moves along one axis. Equal cells would give Left,
    // but animateForMove does not ask for those.
    if (to.row == from.row) return to.col > from.col ? Direction::Right : Direction::Left;
    return to.row > from.row ? Direction::Down : Direction::Up;
}

/// Rocks the piece that is to move, and makes any other pulse.
void animateForMove(MoveableSprite* piece, Cell from, Cell to) {
    // Only the piece on the starting cell rocks, and only if it has somewhere to go.
    if (piece->getCell() == from && from != to) {
        piece->runHintActionWithMove(directionTowards(from, to));
    } else {
        piece->runHintAction();
    }
}

}  // namespace

void CandyLayer::addHintEffect() {
    const HintResult* move = hint.hintResult;
    if (!move || move->isEmpty() || !move->getStartPos()) return;
    const Cell from = move->getStartPos()->getCell();
    // Without an end the hint concerns a single cell, and from equals to.
    const Cell to = move->getEndPos() ? move->getEndPos()->getCell() : from;

    const auto show = [&](Cell cell) {
        auto* piece = getSprite<MoveableSprite>(cell);
        // In a real move the piece on the destination is not animated, though its cell is outlined
        // below.
        if (piece && (cell == from || cell != to)) {
            animateForMove(piece, from, to);
            hint.hintSprites.emplace_back(piece);
        }
        // The starting cell is outlined only for a special move, since otherwise its piece leaves
        // it.
        if (cell != from || move->getIsSpecial()) outlineHintCell(*move, cell);
    };
    if (from == to) return show(from);
    for (const TilePos* pos : move->getAllHintElements()) show(pos->getCell());
}

// Draws an edge on the sides where the shape ends, so neighbouring cells share one outline. The
// move must have a start, which addHintEffect has checked.
void CandyLayer::outlineHintCell(const HintResult& move, Cell cell) {
    const Cell start = move.getStartPos()->getCell();
    for (const Direction side : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
        // The piece that makes a match leaves its cell, which is therefore no part of the shape.
        const Cell beyond = stepFrom(cell, side);
        // With cells 3, 4 and 5 of row 2 in the shape and the start below cell 4, cell 3 gets no
        // right edge, while cell 4 does get one towards the start.
        if (move.containPos(beyond.row, beyond.col) && (beyond != start || move.getIsSpecial())) continue;

        // A neighbour above or below is parted from the cell by a horizontal line.
        const GameAnimation line = rowStep(side) != 0 ? GameAnimation::HintHorizontal : GameAnimation::HintVertical;
        Armature* edge = GameAnimationCache::sharedInstance()->createArmature(line);
        if (!edge) continue;
        // Halfway between the two tile centres lies their common border.
        const Vec2 middle = getTilePos(cell).lerp(getTilePos(beyond), 0.5f);
        addChildAt(edge, middle, BoardZ::HintOutline);
        GameAnimationCache::sharedInstance()->playAnimation(line, edge, true, 0);
        if (side == Direction::Left && cell != start)
            edge->runAction(sequence(delay(kLeftOutlineSeconds), removeSelf()));
        hint.hintEdgeNodes.emplace_back(edge);
    }
}

void CandyLayer::showGuideHint(const GuideStepCfg* step) {
    // Only a swap step with exactly two positions can be shown: the first is the start, the second
    // the destination.
    if (!step || step->getGuideStepType() != GuideStepType::Swap || step->getSwapCandyPos().size() != 2) return;
    const Cell from = step->getSwapCandyPos()[0]->getCell();
    const Cell to = step->getSwapCandyPos()[1]->getCell();
    for (const TilePosList& group : step->getAllLightPosArray()) {
        for (const TilePos* pos : group) {
            auto* piece = getSprite<MoveableSprite>(pos->getCell());
            // The piece on the destination is neither animated nor lit.
            if (!piece || pos->getCell() == to) continue;
            animateForMove(piece, from, to);
            piece->runHintLightAction();
            // Kept in a list of its own, apart from the pieces of the idle hint.
            hint.guideHintSprites.emplace_back(piece);
        }
    }
}

}  // namespace game
